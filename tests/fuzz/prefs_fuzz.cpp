// The preferences file, read as the game reads it at start (FilePrefs over a data
// folder holding the input as "prefs.json"). Nothing is lost: a file it cannot read
// is kept aside unchanged as "prefs.json.corrupt" and the preferences start empty;
// a file it accepts saves and reads back to the same values (a float that is not
// finite is dropped on save, as documented).

#include <cmath>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace {

namespace fs = std::filesystem;

eng::MemoryPrefs::Table WithoutNonFinite(eng::MemoryPrefs::Table t) {
    std::erase_if(t, [](const auto& kv) {
        const float* f = std::get_if<float>(&kv.second);
        return f && !std::isfinite(*f);
    });
    return t;
}

}  // namespace

BS_FUZZ_TARGET(prefs) {
    static const fs::path dir = [] {
        fs::path d = fuzz::ScratchDir() / "prefs";
        fs::create_directories(d);
        return d;
    }();
    static eng::Logger quiet{{}, false};
    static const eng::ScopedServices installed([] {
        eng::Services s;
        s.log = &quiet;
        return s;
    }());

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path file = dir / eng::FilePrefs::kFileName;
    const fs::path corrupt = dir / (std::string(eng::FilePrefs::kFileName) + ".corrupt");
    fuzz::WriteBytes(file, bytes);
    {
        eng::FilePrefs prefs(dir);
        if (fs::exists(corrupt)) {
            BS_FUZZ_CHECK(fuzz::ReadBytes(corrupt) == bytes, "the unreadable file is kept as it was");
            BS_FUZZ_CHECK(prefs.Values().empty(), "an unreadable file starts empty");
        } else {
            const eng::MemoryPrefs::Table loaded = prefs.Values();
            // Every whole number read is the number the file holds.
            const nlohmann::json file = nlohmann::json::parse(bytes, nullptr, false);
            if (file.is_object() && file.contains("ints") && file["ints"].is_object()) {
                for (const auto& [key, value] : file["ints"].items()) {
                    auto it = loaded.find(key);
                    if (it == loaded.end() || !std::holds_alternative<int>(it->second)) continue;
                    const int got = std::get<int>(it->second);
                    BS_FUZZ_CHECK(value.is_number_integer() && (value.is_number_unsigned()
                                                                    ? got >= 0 && value.get<std::uint64_t>() ==
                                                                                      static_cast<std::uint64_t>(got)
                                                                    : value.get<std::int64_t>() == got),
                                  key + " = " + value.dump() + " read as " + std::to_string(got));
                }
            }
            // A change and its undoing: the values stay, but Save() writes them.
            std::string spare = "fuzz.touch";
            while (loaded.count(spare)) spare += '+';
            prefs.SetInt(spare, 1);
            prefs.DeleteKey(spare);
            BS_FUZZ_CHECK(prefs.Save(), "saving what was read");
            eng::FilePrefs again(dir);
            BS_FUZZ_CHECK(!fs::exists(corrupt), "our own file reads back");
            BS_FUZZ_CHECK(again.Values() == WithoutNonFinite(loaded), "saved and read back, the values are the same");
        }
    }
    fuzz::ClearDir(dir);
    return 0;
}
