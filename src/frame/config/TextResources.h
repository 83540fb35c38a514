#pragma once
// Where the configuration tables and label files come from. A table is named by a path without
// extension ("config/stages"); the label files keep theirs ("config/labels_en.txt"). The game
// reads them from its built-in resources; tests hand in texts of their own.

#include <functional>
#include <stdexcept>
#include <string>

// A table or label file that is not there.
class MissingResource : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A table that breaks its format or lacks what the game needs; the message names the table and
// the fault.
class ConfigError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TextResources
{
public:
    // The whole text of a resource path; a missing resource throws MissingResource.
    using Reader = std::function<std::string(const std::string& path)>;

    static std::string read(const std::string& path);
    // Replaces the reader; an empty one restores the built-in resources.
    static void setReader(Reader reader);

    // Reads ":/" + path, with ".txt" added unless the path ends in it, so that "config/shop.slots"
    // is the file resources/config/shop.slots.txt.
    static std::string readBuiltIn(const std::string& path);

private:
    static Reader& reader();
};
