#pragma once
// One line of a playtest script, split into its words: a word in double quotes is one word, and
// may hold spaces, \" and \\. `#` starts a comment outside quotes.

#include <string>
#include <vector>

struct ScriptWord
{
    std::string text;
    bool quoted = false;
};

struct ScriptLine
{
    int number = 0;
    // The line as written, for messages.
    std::string source;
    std::vector<ScriptWord> words;
    // Everything after the command word, as written: what `type` types.
    std::string rest;

    // Splits a line; an unclosed quote throws a PlayFailure.
    static ScriptLine parse(int number, const std::string& source);
    bool empty() const { return words.empty(); }
    const std::string& command() const { return words.front().text; }
};
