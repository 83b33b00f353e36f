/*
 * Keeps the notes of each version in a table compiled into the program and turns one entry into
 * rich text on demand. Text, VersionOf and Options share that table: a drop-down value is the
 * table index, so the table's order is also the order of the captions. Text checks the value and
 * hands the entry to Compose, which builds the string afresh on each call. The first entry carries
 * no number, so callers pass curVersion to fill the gap in heading and caption.
 */
#include "frontend/patch_notes.h"

#include <array>

namespace bs::patch {

namespace {

// One numbered note: its text, and optionally a balance change or a comment.
struct Item {
    const char* text;
    // Set together with `after`: Compose tests only this one and then appends both, and appending
    // a null pointer to a string is undefined.
    const char* before = nullptr;  // a balance item: the old value ...
    const char* after = nullptr;   // ... and the new one
    // Items are filled by position, so a note with a remark but no balance values writes two
    // nullptr first.
    const char* remark = nullptr;  // a developer's comment under the item
};

// The headers used here end in their own line break, so Compose adds none after them.
struct Section {
    std::string_view header;
    std::vector<Item> items;
};

struct Notes {
    const char* version;  // nullptr: this version (the app's own number)
    std::vector<Section> sections;
};

// Built on the first call and shared afterwards. Surplus rows would not compile, but too few
// would: the array would be filled up with entries whose version is null, and these would pass for
// the current version. A new row therefore goes with a change of kCount.
const std::array<Notes, kCount>& All() {
    static const std::array<Notes, kCount> notes = {{
        {nullptr,
         {{newStr,
           {{"타이틀 화면이 새로 꾸며졌습니다. 별밤에서 가게까지 내려오는 인트로와 함께 시작해요."},
            {"게임 시작을 누르면 불러오는 정도가 막대로 보입니다."},
            {"저장 백업이 생겼습니다. 타이틀의 [저장 백업] 에서 진행 상황 전체를 파일 하나로 내보내고, "
             "그 파일에서 다시 가져올 수 있어요.",
             nullptr, nullptr, "→ 다른 컴퓨터로 옮겨도 그 파일 하나면 이어서 할 수 있습니다."},
            {"설정 창이 열립니다: 배경음악과 효과음, 계정, 고객센터, 쿠폰."}}},
          {etcStr,
           {{"붕어빵 위에 떠오르는 보너스 글자가 더 부드럽게 움직입니다."},
            {"새 버전이 나오면 타이틀에서 알려 드립니다."},
            {"광고 시청이 가능합니다."}}}}},
        {"1.4.9",
         {{newStr,
           {{"열두 번째 속재료 베리슈크림 붕어빵이 추가되었습니다."},
            {"경찰관 트래버가 골목 순찰을 시작했습니다.", nullptr, nullptr,
             "\"트래버가 오면 하루가 조금 빨리 흘러요. 서두르세요!\""}}},
          {balStr, {{"아이스크림·베리슈크림 강화 비용", "레벨당 +8%", "레벨당 +6%"}}},
          {etcStr, {{"광고 시청이 가능합니다."}}}}},
        {"1.4.8",
         {{newStr, {{"보물 [황금 붕어빵틀] 이 추가되었습니다."}}},
          {balStr, {{"골드 뽑기 운명 등급 확률", "1%", "2%"}}},
          {etcStr, {{"보관함이 가득 찼을 때 미니 붕어빵 팬이 덤을 주던 문제를 고쳤습니다."}}}}},
        {"1.4.7",
         {{newStr,
           {{"하드코어 스킬이 추가되었습니다. 완벽한 하루를 보내면 보석을 받습니다.", nullptr, nullptr,
             "\"손님 한 분 한 분이 더 까다로워집니다. 자신 있는 사장님만!\""}}},
          {balStr, {{"손님 방문 간격", "7초", "6초"}}},
          {etcStr, {{"정산 화면의 숫자가 더 잘 보이도록 바꾸었습니다."}}}}},
        {"1.4.6",
         {{newStr, {{"매일 한 번 긁을 수 있는 복권이 추가되었습니다."}}},
          {etcStr, {{"디테가 주문을 두 번 바꾸던 문제를 고쳤습니다."}}}}},
        {"1.4.5",
         {{newStr, {{"손님 도감에 호감도 추억 카드가 추가되었습니다."}}},
          {balStr, {{"만족한 손님이 주는 호감도", "2", "2.5"}}},
          {etcStr, {{"게임 최적화를 진행했습니다."}}}}},
        {"1.4.4",
         {{balStr,
           {{"은행 대출 한도", "보유 속재료 수 x 1,000", "보유 속재료 수 x 1,500"},
            {"예금 이자율 최저값", "0.5%", "1%"}}},
          {etcStr, {{"은행 통장의 줄이 다섯 줄을 넘으면 가장 오래된 줄부터 지워집니다."}}}}},
        {"1.4.3",
         {{newStr, {{"정보 부스에서 보물 도감을 볼 수 있습니다."}}},
          {bugStr, {{"도감의 손님 그림이 가끔 늦게 나타납니다.", nullptr, nullptr, "→ 다음 업데이트에서 고치겠습니다."}}},
          {etcStr, {{"기타 오류 수정"}}}}},
        {"1.4.2",
         {{etcStr,
           {{"모자이크가 걸린 붕어빵틀을 눌러도 뒤집히지 않던 문제를 고쳤습니다."},
            {"일시 정지 중에 광고 대기 시간이 흐르던 문제를 고쳤습니다."}}}}},
        {"1.4.0",
         {{newStr,
           {{"왕실 은행이 문을 열었습니다. 예금, 출금, 대출, 상환과 왕실 골드 교환을 할 수 있어요.", nullptr, nullptr,
             "\"장사가 잘되는 날에 맡겨 두면 이자가 붙어요.\""}}},
          {oldStr, {{"왕실 상점의 물건은 하루에 한 번씩 살 수 있습니다."}}},
          {commingStr, {{"새 손님과 새 속재료를 준비하고 있습니다."}}}}},
        {"1.3.0",
         {{newStr, {{"스킬이 추가되었습니다. 교환 상자에서 스킬 포인트를 얻어 다섯 가지 스킬을 올려 보세요."}}},
          {balStr, {{"붕어빵 굽는 시간", "5초", "4.5초"}}}}},
        {"1.2.2",
         {{etcStr,
           {{"정산 중에 앱을 내리면 정산이 두 번 되던 문제를 고쳤습니다."}, {"기타 오류 수정"}}}}},
        {"1.2.1",
         {{balStr,
           {{"보석 뽑기 가격", "보석 50개", "보석 40개"}, {"협회비", "매출의 15%", "매출의 13.5%"}}}}},
        {"1.2.0",
         {{newStr,
           {{"보물과 뽑기가 추가되었습니다. 골드, 보석, 광고로 보물을 뽑을 수 있어요."},
            {"보물 상자를 여는 연출이 추가되었습니다."}}},
          {commingStr, {{"보물 강화"}}}}},
        {"1.1.1",
         {{etcStr, {{"치즈가 주문하지 않은 붕어빵을 받아 가던 문제를 고쳤습니다."}, {"기타 오류 수정"}}}}},
        {"1.1.0",
         {{newStr,
           {{"붕어빵 협회가 생겼습니다. 하루를 마치면 협회 장부에서 다음 날을 준비해요."},
            {"속재료를 사고 강화할 수 있습니다."}}},
          {etcStr, {{"광고 시청이 가능합니다."}}}}},
    }};
    return notes;
}

std::string Compose(const Notes& n, std::string_view curVersion) {
    std::string out;
    if (n.version) {
        out += "<size=50> v.";
        out += n.version;
        out += " 업데이트\n</size>";
    } else {
        // Here a second size tag is opened around the whole body and stays open until the end of
        // the function.
        out += "<size=50> v.";
        out += curVersion;
        out += " 업데이트\n </size>\n<size=45>";
    }
    for (const Section& s : n.sections) {
        out += "\n<size=45>";
        out += s.header;
        out += "</size>";
        // Numbering starts again at 1 in each section.
        int k = 0;
        for (const Item& item : s.items) {
            out += std::to_string(++k) + ". " + item.text + "\n";
            // For the 1.4.8 balance item this adds two lines, the old value 1% and then the new
            // value 2%.
            if (item.before) {
                out += std::string(" ▷ 기존 : ") + item.before + "\n";
                out += std::string(" ▶ 변경 : ") + item.after + "\n";
            }
            if (item.remark) {
                out += commentFront;
                out += comment;
                out += item.remark;
                out += commentBack;
                out += "\n";
            }
        }
    }
    // Closes the tag left open by the heading without a version number, so this test must match
    // the one at the top.
    if (!n.version) out += "</size>";
    return out;
}

}  // namespace

// The range check comes before the cast, since a negative value would turn into a huge index.
std::optional<std::string> Text(int value, std::string_view curVersion) {
    if (value < 0 || value >= kCount) return std::nullopt;
    return Compose(All()[static_cast<std::size_t>(value)], curVersion);
}

// Outside the range the result is an empty string, where Text gives no value.
std::string VersionOf(int value, std::string_view curVersion) {
    if (value < 0 || value >= kCount) return {};
    const char* v = All()[static_cast<std::size_t>(value)].version;
    return v ? std::string(v) : std::string(curVersion);
}

std::vector<std::string> Options(std::string_view curVersion) {
    std::vector<std::string> out;
    // A caption's position must equal the value Text takes, so entries are added in table order
    // without gaps.
    for (int i = 0; i < kCount; ++i) out.push_back("v." + VersionOf(i, curVersion) + (i == 0 ? " (현재)" : ""));
    return out;
}

}  // namespace bs::patch
