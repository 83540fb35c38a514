#include "ErrorReportLog.h"

#include "Record.h"

#include <fstream>

namespace server {

namespace {

// A report longer than this is cut; the start of a message and of its trace say the most.
constexpr std::size_t maxFieldBytes = 4096;

std::string cut(std::string_view text)
{
    std::string kept(text.substr(0, maxFieldBytes));
    if (text.size() > maxFieldBytes) kept += "...";
    return kept;
}

} // namespace

ErrorReportLog::ErrorReportLog(std::filesystem::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes)
{}

void ErrorReportLog::append(std::int64_t atMs, std::string_view message, std::string_view stackTrace) noexcept
{
    try {
        Record line = Record::object();
        line["at"] = atMs;
        line["message"] = cut(message);
        line["stackTrace"] = cut(stackTrace);
        // Replacing invalid UTF-8 keeps a garbled report from failing the write.
        std::string text = line.dump(-1, ' ', false, Record::error_handler_t::replace) + "\n";

        std::error_code error;
        auto size = std::filesystem::file_size(file_, error);
        if (!error && size + text.size() > capBytes_) {
            std::filesystem::path older = file_;
            older += ".1";
            std::filesystem::rename(file_, older, error);
        }
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        out << text;
    } catch (...) {
        // The report is lost; nothing else is.
    }
}

} // namespace server
