#include "platform/services/language.h"

#include <mutex>
#include <unordered_map>

namespace eng::language {

namespace {

// Lookups happen on the main thread; the lock only keeps a stray worker safe.
std::mutex g_mutex;
std::string g_code(kKorean);
std::shared_ptr<const Catalogue> g_catalogue;
uint64_t g_version = 0;
// Looked-up texts, so a label set every frame to the same text costs one find.
std::unordered_map<std::string, std::string> g_cache;
constexpr size_t kCacheEntries = 8192;

}  // namespace

void Use(std::string_view code, std::shared_ptr<const Catalogue> catalogue) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_code = code.empty() ? std::string(kKorean) : std::string(code);
    g_catalogue = g_code == kKorean ? nullptr : std::move(catalogue);
    g_cache.clear();
    ++g_version;
}

const std::string& Code() { return g_code; }

bool Korean() { return g_catalogue == nullptr; }

uint64_t Version() { return g_version; }

bool Latin() { return g_code == "en"; }

std::string Text(std::string_view korean) { return Text({}, korean); }

std::string Text(std::string_view context, std::string_view korean) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_catalogue || korean.empty()) return std::string(korean);
    std::string key(context);
    key.push_back('\4');
    key.append(korean);
    auto it = g_cache.find(key);
    if (it != g_cache.end()) return it->second;
    std::string shown = g_catalogue->Find(context, korean).value_or(std::string(korean));
    if (g_cache.size() >= kCacheEntries) g_cache.clear();
    g_cache.emplace(std::move(key), shown);
    return shown;
}

}  // namespace eng::language
