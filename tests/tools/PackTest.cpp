/*
 * Builds texture packs from small SVG files in a temporary folder and checks the textures, the
 * lists and the errors that result. Sources go under art, while the output and the fingerprints
 * stay beside it, so a second build in the same test can tell what has changed since the first.
 * The last test uses no such folder: it reads the headers of the bundled packs and adds up their
 * size once decoded.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "drive/TemporaryFolder.h"
#include "engine/Platform.h"
#include "engine/render/Image.h"
#include "pack/ArtBuild.h"
#include "pack/ArtLibrary.h"
#include "pack/ContactSheet.h"

namespace pack {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Packer : public ::testing::Test {
protected:
    // The pack name decides the output file: "P" ends up in tpack/P.png, "A" in tpack/A.png.
    void write(const char* file, std::string_view content, std::string_view packName = "P") {
        engine::writeFile(folder.path() / "art" / file,
                          fmt::format(R"(<svg data-pack="{}" data-scale="1">{}</svg>)", packName, content));
    }
    static std::string picture(const char* name, std::string_view content) {
        return fmt::format(R"(<svg data-name="{}" width="100" height="100">{}</svg>)", name, content);
    }
    auto build() { return buildArt(folder.path() / "art", folder.path(), folder.path() / "fingerprints"); }

    kukivo::TemporaryFolder folder;
};

TEST_F(Packer, TrimsStoresTwinsOnceAndBleedsTheEdges) {
    write("a.svg", picture("one", R"(<rect x="5" y="5" width="10" height="10" fill="red"/>)") +
                       picture("twin", R"(<rect x="50" y="60" width="10" height="10" fill="red"/>)"));
    build();
    const auto texture = engine::Image::decode(engine::readFile(folder.path() / "tpack/P.png"));
    // The two equal squares share one place: 10 pixels and 4 of margin make 14 each way.
    EXPECT_EQ(std::pair(texture.width(), texture.height()), std::pair(14, 14));
    // This pixel lies in the margin. Its alpha is 0, but it has the red of the edge, so that
    // smoothing at the border does not mix in another colour.
    EXPECT_EQ(texture.at(1, 7), (engine::Color{255, 0, 0, 0}));

    pugi::xml_document list;
    list.load_file((folder.path() / "tpack/P.plist").c_str());
    // Sharing a place must not cost a picture its name, so both are still listed.
    EXPECT_EQ(list.select_nodes("/plist/dict[key='frames']/dict/key").size(), 2);
    EXPECT_GT(contactSheet(ArtLibrary().picturesOf(folder.path() / "art/a.svg"), 1).width, 200);
}

TEST_F(Packer, RedrawsOnlyWhatAChangeTouches) {
    write("parts.svg", R"(<defs><circle id="dot" r="9"/></defs>)");
    write("x/a.svg", picture("borrower", R"(<use href="../parts.svg#dot"/>)"), "A");
    // This dot has the same id as the shared one but belongs to the picture itself, so pack B must
    // not depend on parts.svg.
    write("x/b.svg", picture("loner", R"(<circle id="dot" r="5"/>)"), "B");
    EXPECT_EQ(build().size(), 2);
    EXPECT_THAT(build(), ElementsAre());
    write("parts.svg", R"(<defs><circle id="dot" r="20"/></defs>)");
    // One matcher allows exactly one element, which also proves that B was left alone.
    EXPECT_THAT(build(), ElementsAre(HasSubstr("tpack/A.png")));
}

TEST_F(Packer, AFaultySourceFailsTheBuildAndIsNamed) {
    write("a.svg", picture("taken", ""));
    // In turn: a name that a.svg already has, a group left open, a reference to nothing, and a
    // picture without a size. Each overwrites the one before.
    for (const std::string& fault :
         {picture("taken", ""), picture("open", "<g>"), picture("lost", R"(<use href="#no"/>)"),
          std::string(R"(<svg data-name="sizeless"/>)")}) {
        write("faulty.svg", fault);
        EXPECT_THAT([&] { build(); }, ::testing::ThrowsMessage<ArtError>(HasSubstr("faulty.svg"))) << fault;
    }
}

TEST(BuiltPacks, FitTheirLimits) {
    size_t residentBytes = 0;
    for (int pack = 0; pack < 15; ++pack) {
        const auto file = engine::bundledAssets() / fmt::format("tpack/PindoKukivo-{}.png", pack);
        const auto header = engine::ImageHeader::read(engine::readFile(file, 64));
        ASSERT_TRUE(header) << file;
        // Four bytes a pixel: a pack of 2048 by 2048 takes 16 MiB, and fifteen of those 240 of the
        // 256 allowed.
        residentBytes += size_t(4) * header->width * header->height;
    }
    EXPECT_LE(residentBytes, 256 << 20);
}

}  // namespace
}  // namespace pack
