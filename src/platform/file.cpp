/*
 * Maps Windows-style program paths onto this system and reads files through them.
 * ResolveProgramPath converts the path from GBK to UTF-8, turns backslashes into slashes and
 * repairs the case of missing components. ProgramFileExists, FileInsideFolder, ReadProgramFile and
 * CStdioFile::Open each resolve their path through it first. CStdioFile reads a regular file of up
 * to kWholeFileBytes into m_strBytes and serves ReadString, Position and Seek from there; a larger
 * file stays an open stream. Both modes fold CR LF to LF, and Open calls Close first so that
 * neither mode's state carries over.
 */
#include "platform/file.h"

#include "platform/text_codec.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring ASCII case; empty
// when there is none.
std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
    // An empty dir means the current directory, since a relative path starts with resolved empty.
    // The first match in readdir order wins when several entries differ only in case.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::string();
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// Files up to this size are read whole on opening.
constexpr long long kWholeFileBytes = 16 << 20;

} // namespace

std::string ResolveProgramPath(const std::string& gbkPath) {
    std::string path = GbkToUtf8(gbkPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    // A path that exists exactly is returned without scanning any directory.
    if (path.empty() || Exists(path)) return path;

    // Walk the components, fixing each one's case where it does not exist.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    const bool absolute = path[0] == '/';
    // Using <= also takes the piece after the last slash. Empty pieces from doubled or trailing
    // slashes are dropped, so "/a//b/" splits into a and b and resolves to "/a/b".
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::string resolved = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string candidate = resolved + part;
        // "." and ".." are kept as written and never looked up.
        if (part != "." && part != ".." && !Exists(candidate)) {
            std::string match = FindCaseInsensitive(resolved, part);
            // The whole original path is returned, not a partly fixed one.
            if (match.empty()) return path; // give up: the caller reports it
            candidate = resolved + match;
        }
        resolved = candidate;
        // Example: "Data\\232.TXT" where the directory "data" holds "232.txt". "Data" is missing
        // and matches "data", giving "data/". Then "data/232.TXT" is missing and matches
        // "232.txt", giving "data/232.txt".
        if (i + 1 < parts.size()) resolved += '/';
    }
    return resolved;
}

bool ProgramFileExists(const std::string& gbkPath) {
    struct stat st;
    return ::stat(ResolveProgramPath(gbkPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileInsideFolder(const std::string& gbkPath, const std::string& gbkFolder) {
    // realpath allocates the result, which is freed here. A path that does not resolve gives an
    // empty string.
    const auto real = [](const std::string& path) {
        char* r = ::realpath(path.c_str(), nullptr);
        std::string s = r ? r : "";
        std::free(r);
        return s;
    };
    const std::string folder = real(ResolveProgramPath(gbkFolder));
    const std::string path = ResolveProgramPath(gbkPath);
    std::string file = real(path);
    struct stat st;
    // realpath fails for a file that does not exist, so its folder is resolved and its name
    // appended unresolved.
    if (file.empty()) {
        // A file not there (yet): its folder resolved, then its name.
        const auto slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::string dir = real(slash == std::string::npos ? "." : path.substr(0, slash + 1));
        if (dir.empty() || name.empty() || name == "." || name == "..") return std::string();
        file = dir == "/" ? dir + name : dir + '/' + name;
    } else if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::string();
    }
    if (folder.empty()) return std::string();
    // The trailing slash keeps folder "/data" from matching "/data2/x". The folder itself is not
    // inside itself.
    const std::string prefix = folder == "/" ? folder : folder + '/';
    return file.compare(0, prefix.size(), prefix) == 0 ? file : std::string();
}

bool ReadProgramFile(const std::string& gbkPath, std::string* bytes) {
    std::FILE* f = std::fopen(ResolveProgramPath(gbkPath).c_str(), "rb");
    if (!f) return false;
    // Cleared only after the open succeeds, so a failed open leaves the old contents.
    bytes->clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

BOOL CStdioFile::Open(const std::string& gbkPath, UINT) {
    Close();
    std::string path = ResolveProgramPath(gbkPath);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return FALSE;
    m_pFile = std::fopen(path.c_str(), "rb");
    // A file over the limit stays a stream; TRUE whenever fopen succeeded.
    if (!m_pFile || st.st_size > kWholeFileBytes) return m_pFile != nullptr;
    // Read to its end, also where it grew since the size was taken.
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_pFile)) > 0) {
        m_strBytes.append(buffer, n);
        // Stops once past the limit, so a file that grew after stat is not read in whole.
        if (m_strBytes.size() > std::size_t(kWholeFileBytes)) break;
    }
    // After a read error or growth past the limit, the same handle reads as a stream from byte 0.
    if (std::ferror(m_pFile) || m_strBytes.size() > std::size_t(kWholeFileBytes)) {
        // Read as a stream from its start instead.
        m_strBytes.clear();
        std::rewind(m_pFile);
        return TRUE;
    }
    std::fclose(m_pFile);
    m_pFile = nullptr;
    m_nPos = 0;
    m_bInMemory = true;
    return TRUE;
}

void CStdioFile::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    m_strBytes.clear();
    // Releases the buffer, which may hold up to 16 MiB.
    m_strBytes.shrink_to_fit();
    m_nPos = 0;
    m_bInMemory = false;
}

long long CStdioFile::Position() const {
    if (m_bInMemory) return static_cast<long long>(m_nPos);
    return m_pFile ? static_cast<long long>(::ftello(m_pFile)) : -1;
}

bool CStdioFile::Seek(long long position) {
    if (m_bInMemory) {
        // As on a stream, a place past the end reads nothing.
        if (position < 0) return false;
        // A position past the end is kept; ReadString clamps it with min and returns nullptr
        // there.
        m_nPos = std::size_t(position);
        return true;
    }
    return m_pFile && position >= 0 &&
           ::fseeko(m_pFile, static_cast<off_t>(position), SEEK_SET) == 0;
}

char* CStdioFile::ReadString(char* buffer, UINT limit) {
    if ((!m_bInMemory && !m_pFile) || !buffer || limit == 0) return nullptr;
    // With room only for the NUL, an empty string is returned rather than nullptr.
    if (limit == 1) {
        buffer[0] = 0;
        return buffer;
    }
    UINT n = 0;
    if (m_bInMemory) {
        const std::size_t size = m_strBytes.size();
        const char* bytes = m_strBytes.data();
        std::size_t at = std::min(m_nPos, size);
        while (n + 1 < limit && at < size) {
            char c = bytes[at++];
            // Text mode: CR LF reads as LF; a lone CR stays.
            if (c == '\r' && at < size && bytes[at] == '\n') c = bytes[at++];
            buffer[n++] = c;
            if (c == '\n') break;
        }
        if (at > m_nPos) m_nPos = at;
        buffer[n] = 0;
        return n == 0 ? nullptr : buffer;
    }
    while (n + 1 < limit) {
        int c = std::getc(m_pFile);
        if (c == EOF) break;
        if (c == '\r') {
            // Text mode: CR LF reads as LF; a lone CR stays.
            int next = std::getc(m_pFile);
            // A lone CR is kept and the byte after it pushed back for the next read.
            if (next == '\n') c = '\n';
            else if (next != EOF) std::ungetc(next, m_pFile);
        }
        buffer[n++] = char(c);
        if (c == '\n') break;
    }
    buffer[n] = 0;
    return n == 0 ? nullptr : buffer;
}
