#pragma once
// The gem price of finishing a timer at once. The server charges by the same function, so the
// price on the button is the price paid.

namespace rules::Util {

// Nothing while the time left is within the free seconds; otherwise t^0.912 x 0.004 - 1 in single
// precision, rounded half to even. Short timers price at 0 or even -1: callers that must charge
// something raise a price of 0 or less to 1.
double GetSpeedUpPrice(int secondsLeft, int freeSeconds);

} // namespace rules::Util
