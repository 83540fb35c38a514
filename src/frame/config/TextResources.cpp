#include "TextResources.h"

#include <QtCore/QFile>

#include <fmt/format.h>

#include <string_view>

namespace {

constexpr const char* builtInRoot = ":/";
constexpr const char* tableExtension = ".txt";

// Table names may hold dots of their own ("config/shop.slots"), so only ".txt" counts as given.
bool endsInExtension(const std::string& path)
{
    std::string_view extension = tableExtension;
    return path.size() >= extension.size() &&
           path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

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
    std::string file = builtInRoot + path + (endsInExtension(path) ? "" : tableExtension);
    QFile resource(QString::fromStdString(file));
    if (!resource.open(QIODevice::ReadOnly))
        throw MissingResource(fmt::format("The game's table {} is missing", path));
    QByteArray bytes = resource.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TextResources::Reader& TextResources::reader()
{
    static Reader current = &TextResources::readBuiltIn;
    return current;
}
