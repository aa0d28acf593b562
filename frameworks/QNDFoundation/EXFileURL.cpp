#include "frameworks/QNDFoundation/EXFileURL.h"

#include <unistd.h>

#include <cctype>

#include "platform/files/FileSystem.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool HasAccess(const std::filesystem::path& path, int mode) {
    return !path.empty() && !platform::CheckAccess(path, mode);
}

}  // namespace

std::optional<std::filesystem::path> PathOfFileURL(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (url.size() < kScheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return std::nullopt;
    }
    url.remove_prefix(kScheme.size());
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = url.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    url.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && HexDigit(url[i + 1]) >= 0 && HexDigit(url[i + 2]) >= 0) {
            const char decoded = static_cast<char>(HexDigit(url[i + 1]) * 16 + HexDigit(url[i + 2]));
            if (decoded == '\0') return std::nullopt;
            path += decoded;
            i += 2;
        } else if (url[i] == '?' || url[i] == '#') {
            break;
        } else {
            path += url[i];
        }
    }
    return std::filesystem::path(path);
}

std::string FileURLOfPath(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~!$&'()*+,;=:@").find(c) != std::string_view::npos) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 15];
        }
    }
    return url;
}

std::optional<std::filesystem::path> ResolveAliasesInPath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error) return std::nullopt;
    return resolved;
}

bool IsReadablePath(const std::filesystem::path& path) {
    return HasAccess(path, R_OK);
}
bool IsWritablePath(const std::filesystem::path& path) {
    return HasAccess(path, W_OK);
}
bool IsExecutablePath(const std::filesystem::path& path) {
    return HasAccess(path, X_OK);
}
