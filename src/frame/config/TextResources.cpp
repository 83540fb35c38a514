#include "TextResources.h"

#include <QtCore/QFile>

#include <fmt/format.h>

#include <string_view>

namespace {

constexpr const char* builtInRoot = ":/";
constexpr const char* tableExtension = ".txt";
// Editors may save a table with a UTF-8 byte-order mark, which would otherwise join its first key.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string TextResources::read(const std::string& path)
{
    return reader()(path);
}

void TextResources::setReader(Reader replacement)
{
    reader() = replacement ? std::move(replacement) : Reader(&TextResources::readBuiltIn);
}

std::string TextResources::readBuiltIn(const std::string& path)
{
    // Table names may hold dots of their own ("config/shop.slots"), so only ".txt" counts as given.
    std::string file = builtInRoot + path + (path.ends_with(tableExtension) ? "" : tableExtension);
    QFile resource(QString::fromStdString(file));
    if (!resource.open(QIODevice::ReadOnly))
        throw MissingResource(fmt::format("The game's table {} is missing", path));
    QByteArray bytes = resource.readAll();
    std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

TextResources::Reader& TextResources::reader()
{
    static Reader current = &TextResources::readBuiltIn;
    return current;
}
