// The concept file reader on untrusted files.
//
// Input: the concept index text, a NUL byte, the concept pages file.  The
// chapter has as many concept pages as the index has numbers (at most 20).
#include <cstddef>
#include <cstdint>

#include "engine/content/content.h"
#include "fuzz_input.h"

using namespace quiz;
using namespace quiz::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [index, pagesFile] = splitIndexAndFile(asText(data, size));
    const ScratchFolder& folder = scratchFolder();
    folder.write("Cmark_99.dat", index);
    folder.write("Cgraf_99.bin", pagesFile);

    ChapterProfile profile;
    profile.number = 99;
    profile.chapterNumber = "99";
    profile.conceptPagesFile = "Cgraf_99.bin";
    profile.conceptIndexFile = "Cmark_99.dat";
    profile.conceptPageCount = static_cast<std::int16_t>(indexTokenCount(index, MaxConceptPages));

    static ConceptTable pages;  // large: kept out of the stack, cleared per input
    pages = ConceptTable{};
    ConceptPositions positions{};
    endsCleanly([&] { readConceptPages(profile, pages, positions, folder.path()); });
    return 0;
}
