#pragma once
// The game's two scenes by their index in the scene list.

namespace GameScenes {

inline constexpr int loading = 0;
inline constexpr int game = 1;

} // namespace GameScenes
