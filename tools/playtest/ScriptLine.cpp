/*
 * Cuts one script line into words in a single pass from left to right, noting on the way where the
 * command word ends and where a comment begins. Those two marks then bound `rest`, which is copied
 * from the source instead of being joined from the words, so its quotes and inner spacing survive.
 */
#include "ScriptLine.h"

#include "PlayFailure.h"

namespace {

// Counts `\r` too, which std::getline leaves at the end of lines with Windows endings.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

ScriptLine ScriptLine::parse(int number, const std::string& source)
{
    ScriptLine line;
    line.number = number;
    line.source = source;
    std::size_t at = 0;
    std::size_t commandEnd = std::string::npos;
    std::size_t lineEnd = source.size();
    while (at < source.size()) {
        while (at < source.size() && isSpace(source[at]))
            ++at;
        if (at >= source.size()) break;
        if (source[at] == '#') {
            lineEnd = at;
            break;
        }
        ScriptWord word;
        if (source[at] == '"') {
            word.quoted = true;
            ++at;
            bool closed = false;
            while (at < source.size()) {
                const char c = source[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Only a quote or a backslash can be escaped; before another character the
                // backslash stays in the text.
                if (c == '\\' && at < source.size() && (source[at] == '"' || source[at] == '\\')) {
                    word.text += source[at++];
                    continue;
                }
                word.text += c;
            }
            if (!closed) throw PlayFailure("a quote is not closed");
        } else {
            while (at < source.size() && !isSpace(source[at]))
                word.text += source[at++];
        }
        line.words.push_back(std::move(word));
        if (line.words.size() == 1) commandEnd = at;
    }
    // In `wait 5 # x` the command ends at 4 and the comment starts at 7; trimming leaves `5`.
    if (commandEnd != std::string::npos && commandEnd < lineEnd) {
        std::size_t from = commandEnd;
        while (from < lineEnd && isSpace(source[from]))
            ++from;
        std::size_t to = lineEnd;
        while (to > from && isSpace(source[to - 1]))
            --to;
        line.rest = source.substr(from, to - from);
    }
    return line;
}
