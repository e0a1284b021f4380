// What the engine fuzz targets share: splitting an input into its parts, a
// scratch folder for the content files the readers open, a fixed random
// sequence, and the one way a target may end an input (a clean refusal).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/common/errors.h"
#include "engine/content/content.h"
#include "engine/common/random_clock.h"

namespace quiz::fuzzing {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An index file and its binary file in one input: the index text, one NUL
// byte, the binary file.  Without a NUL the whole input is the index.
inline std::pair<std::string_view, std::string_view> splitIndexAndFile(std::string_view input) {
    const auto nul = input.find('\0');
    if (nul == std::string_view::npos) return {input, {}};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// How many numbers the index seems to hold: the tokens between the
// separators that the index reader knows, at most `limit`.  The target reads
// that many, so that the input decides the count.
inline int indexTokenCount(std::string_view index, int limit) {
    int count = 0;
    bool inToken = false;
    for (const char c : index) {
        const bool separator = isIndexSeparator(c);
        if (!separator && !inToken && ++count == limit) return count;
        inToken = !separator;
    }
    return count;
}

// A private folder for the files of one fuzzing process, removed at exit.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quiz-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("quiz fuzz: mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, std::string_view bytes) const {
        const auto file = (path_ / name).string();
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
            std::perror(file.c_str());
            std::abort();
        }
    }

private:
    std::filesystem::path path_;
};

// The scratch folder of this process.
inline const ScratchFolder& scratchFolder() {
    static const ScratchFolder folder;
    return folder;
}

// The same sequence of numbers in [0, 1) for every input, so that a
// crashing input replays exactly (a 64-bit linear congruential generator).
class FixedRandom final : public Random {
public:
    void reseed() override {}
    double next() override {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// Runs one step of the engine on untrusted input: it may finish or refuse
// with ContentError or RunError.  Anything else thrown escapes to libFuzzer,
// which reports it as a crash together with the input.
template <typename Step>
bool endsCleanly(Step&& step) {
    const auto refused = [](const std::exception& e) {
        // A refusal must say what was wrong.
        if (*e.what() == '\0') {
            std::fputs("quiz fuzz: an error without a message\n", stderr);
            std::abort();
        }
        return false;
    };
    try {
        step();
        return true;
    } catch (const ContentError& e) {
        return refused(e);
    } catch (const RunError& e) {
        return refused(e);
    }
}

}  // namespace quiz::fuzzing
