// The game-record file: assembled from the move lists, written to a
// temporary file beside it and renamed over it, so that a reader sees the
// old game or the new one, never a part.
#include "app/record_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/layer/game_state.h"

namespace {

constexpr int kMoveListSize = 120;

std::string& DirectoryOverride() {
    static std::string directory;
    return directory;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return {};
}

std::string RecordDirectory() {
    if (!DirectoryOverride().empty()) {
        return DirectoryOverride();
    }
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/nalo";
    }
    const std::string home = HomeDirectory();
    return home.empty() ? std::string() : home + "/.local/state/nalo";
}

// Creates the directory and any missing parent, each private to the user;
// directories that exist are left as they are.
bool MakeDirectories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

void PutLittleEndian(std::vector<unsigned char>& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
    }
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The bytes land in a temporary file that becomes the record file only when
// complete and on disk; on any failure it is removed again.
void ReplaceFile(const std::string& directory, const std::vector<unsigned char>& bytes) {
    const std::string path = directory + "/RVX.txt";
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return;
    }
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
    }
}

}  // namespace

int AssembleGameRecords(GameRecord (&buffer)[kRecordBufferSize]) {
    // One record per black stone: white has as many stones, less the reply
    // to come. Only the demonstration mode, which may replay occupied points,
    // can fill the move lists; the records stop there.
    const int count = std::min({BMoveCount + 1, kMoveListSize, kRecordBufferSize});
    for (int i = 0; i < count; ++i) {
        buffer[i] = {RMoves[i].X, RMoves[i].Y, BMoves[i].X, BMoves[i].Y};
    }
    return count;
}

void GameRecordFile::Rewrite(GameRecord (&buffer)[kRecordBufferSize]) {
    const int count = AssembleGameRecords(buffer);
    const std::string directory = RecordDirectory();
    if (directory.empty() || !MakeDirectories(directory)) {
        return;
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(4 + 16 * static_cast<std::size_t>(count));
    PutLittleEndian(bytes, 16 * count);
    for (int i = 0; i < count; ++i) {
        for (std::int32_t value :
             {buffer[i].BlackX, buffer[i].BlackY, buffer[i].WhiteX, buffer[i].WhiteY}) {
            PutLittleEndian(bytes, value);
        }
    }
    ReplaceFile(directory, bytes);
}

std::string RecordFilePath() {
    const std::string directory = RecordDirectory();
    return directory.empty() ? std::string() : directory + "/RVX.txt";
}

std::string SetRecordDirectory(std::string directory) {
    return std::exchange(DirectoryOverride(), std::move(directory));
}
