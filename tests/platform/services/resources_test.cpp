/*
 * Builds a small assets folder on disk for each test and checks how resource names, given relative
 * to that folder, turn into texts, full paths and sprite lists. The fixture points a Resources at
 * the folder, and each test writes just the files it needs before asking. The last test checks the
 * name order on its own, since it needs no files.
 */
#include "platform/services/resources.h"

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : resources(dir / "assets") {}

    // Must stay declared before resources: members are built in this order, and the constructor
    // derives the assets path from dir. The assets folder itself appears only with the first
    // Write.
    TempDir dir;
    Resources resources;
};

TEST_F(ResourcesTest, LoadTextTriesTheExactPathThenTheTextExtensions)
{
    dir.Write("assets/Csv/Burn/Burn_data.csv", "name,price\n");
    dir.Write("assets/Csv/UpdateList/UpdateList.txt", "Version,Index\n");
    dir.Write("assets/Csv/Notes.json", "{}");
    dir.Write("assets/Csv/Notes.json.txt", "not this one");
    dir.Write("assets/Csv/Bom.csv", "\xEF\xBB\xBFkey,value\n");

    EXPECT_EQ(resources.LoadText("Csv/Burn/Burn_data"), "name,price\n");
    EXPECT_EQ(resources.LoadText("Csv/Burn/Burn_data.csv"), "name,price\n");
    EXPECT_EQ(resources.LoadText("Csv/UpdateList/UpdateList"), "Version,Index\n");
    EXPECT_EQ(resources.LoadText("Csv/Notes.json"), "{}") << "the exact path wins";
    EXPECT_EQ(resources.LoadText("Csv/Bom"), "key,value\n") << "a byte-order mark is dropped";
    EXPECT_EQ(resources.FullPath("Csv/Burn/Burn_data.csv"), dir / "assets/Csv/Burn/Burn_data.csv");
}

TEST_F(ResourcesTest, ListSpritesGivesPicturesInNameOrderWithNumbersByValue)
{
    // Two files share the name BurnIcon_1, and just the svg is expected back; the text file and
    // the picture in the subfolder drop out. 02b counts as 2, so it comes before 10.
    for (const char* name : {"BurnIcon_10.svg", "BurnIcon_2.svg", "BurnIcon_1.png", "BurnIcon_1.svg", "BurnIcon_0.png",
                             "BurnIcon_02b.svg", "readme.txt", "Sub/BurnIcon_3.svg"}) {
        dir.Write(std::string("assets/Sprite/Burn/BurnIcon/") + name, "<svg/>");
    }

    EXPECT_EQ(resources.ListSprites("Sprite/Burn/BurnIcon"),
              (std::vector<std::string>{"Sprite/Burn/BurnIcon/BurnIcon_0.png", "Sprite/Burn/BurnIcon/BurnIcon_1.svg",
                                        "Sprite/Burn/BurnIcon/BurnIcon_2.svg", "Sprite/Burn/BurnIcon/BurnIcon_02b.svg",
                                        "Sprite/Burn/BurnIcon/BurnIcon_10.svg"}));
    EXPECT_EQ(resources.ListSprites("Sprite/Burn/BurnIcon/"), resources.ListSprites("Sprite/Burn/BurnIcon"));
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNothing)
{
    dir.Write("secret.csv", "outside the assets");
    dir.Write("assets/Sprite/Real/a.svg", "<svg/>");
    // secret.csv really exists beside the assets folder, so these paths fail because they leave
    // it, not because nothing is there. The last one needs its length of 19 spelled out: a C
    // string would end at the zero byte after 17 characters and name the real a.svg.
    const std::vector<std::string> paths = {"Csv/None/None",       "../secret", "../secret.csv",
                                            "Sprite/../../secret", (dir / "secret.csv").string(),
                                            std::string(),         std::string("Sprite/Real/a.svg\0x", 19)};
    for (const std::string& path : paths) {
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
        EXPECT_FALSE(resources.FullPath(path).has_value()) << path;
        EXPECT_TRUE(resources.ListSprites(path).empty()) << path;
    }
    EXPECT_TRUE(resources.ListSprites("Sprite/Real/a.svg").empty()) << "a file is not a folder";
    EXPECT_FALSE(resources.LoadText("Sprite/Real").has_value()) << "a folder is not a text";
}

TEST(ResourcesNameOrder, IsAStrictOrder)
{
    // Plain byte order would put a10 first, as '1' sorts before '2'; the digits have to be
    // compared as the numbers 2 and 10.
    EXPECT_TRUE(Resources::NameLess("a2", "a10"));
    EXPECT_FALSE(Resources::NameLess("a10", "a2"));
    EXPECT_TRUE(Resources::NameLess("a2", "a02")) << "equal values: fewer zeros first";
    EXPECT_FALSE(Resources::NameLess("a02", "a2"));
    // std::sort and the ordered containers require that nothing is less than itself.
    EXPECT_FALSE(Resources::NameLess("same", "same"));
    EXPECT_TRUE(Resources::NameLess("a", "a0"));
    EXPECT_TRUE(Resources::NameLess("B", "a")) << "otherwise byte order";
}

} // namespace
} // namespace eng
