// The data tables' reader and the start-up check built on it. The first byte picks
// which of the tables the rest of the input replaces (the others stay the shipped
// ones), so the whole check runs as it does when the game starts with an
// edited table: it either accepts the tables or names the problem in one line.

#include <array>

#include "core/csv_reader.h"
#include "core/data_base_manager.h"
#include "fuzz_support.h"
#include "platform/services/resources.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 8> kTables = {
    bs::DataBaseManager::kGameTable,     bs::DataBaseManager::kFillingTable,  bs::DataBaseManager::kGuestTable,
    bs::DataBaseManager::kTreasureTable, bs::DataBaseManager::kSkillTable, bs::DataBaseManager::kLottoTable,
    bs::DataBaseManager::kTradeBoxTable, bs::DataBaseManager::kShopTable,
};

// A copy of the shipped tables in the scratch folder.
const fs::path& Assets() {
    static const fs::path root = [] {
        fs::path r = fuzz::ScratchDir() / "assets";
        std::error_code ec;
        fs::create_directories(r, ec);
        fs::copy(fs::path(BS_SOURCE_ASSETS_DIR) / "Csv", r / "Csv", fs::copy_options::recursive, ec);
        BS_FUZZ_CHECK(!ec, ec.message());
        return r;
    }();
    return root;
}

void CheckParse(std::string_view text) {
    std::vector<int> lineNumbers;
    std::vector<bs::CsvRow> rows = bs::CSVReader::Parse(text, &lineNumbers);
    const std::size_t lineCount = bs::CSVReader::SplitLines(text).size();
    BS_FUZZ_CHECK(lineNumbers.size() == rows.size(), "one line number per row");
    for (std::size_t i = 0; i < lineNumbers.size(); ++i) {
        // Rows come from the lines after the header, in order, one line each.
        BS_FUZZ_CHECK(lineNumbers[i] >= 2 && static_cast<std::size_t>(lineNumbers[i]) <= lineCount,
                      std::to_string(lineNumbers[i]));
        if (i > 0) BS_FUZZ_CHECK(lineNumbers[i] > lineNumbers[i - 1], "rows in line order");
    }
    for (const bs::CsvRow& row : rows) {
        for (const auto& [column, cell] : row) {
            // A number's text reads back as the same number.
            std::string text = bs::CSVReader::CellText(cell);
            if (const int* n = std::get_if<int>(&cell)) {
                bs::CsvValue again = bs::CSVReader::ReadCell(text);
                BS_FUZZ_CHECK(std::get_if<int>(&again) && std::get<int>(again) == *n, text);
            }
        }
    }
}

}  // namespace

BS_FUZZ_TARGET(csv) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckParse(text);

    const char* table = kTables[data[0] % kTables.size()];
    const fs::path file = Assets() / (std::string(table) + ".csv");
    const std::string shipped = fuzz::ReadBytes(fs::path(BS_SOURCE_ASSETS_DIR) / (std::string(table) + ".csv"));
    fuzz::WriteBytes(file, text);
    std::optional<std::string> problem = bs::DataBaseManager::Load(eng::Resources(Assets()));
    if (problem) {
        BS_FUZZ_CHECK(!problem->empty() && problem->find('\n') == std::string::npos, *problem);
    } else {
        BS_FUZZ_CHECK(bs::DataBaseManager::IsLoaded(), "accepted tables are loaded");
    }
    fuzz::WriteBytes(file, shipped);
    return 0;
}
