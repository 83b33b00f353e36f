/*
 * Runs each GET on its own worker thread and hands the results to callbacks on the thread that
 * calls Poll. Get adds a Request to the list, Run fetches without holding the mutex and then
 * stores the result and `done` under it, and Poll takes out the finished requests and calls their
 * callbacks. The destructor raises `stopping`, which curl's progress callback reads, so running
 * transfers end early. FakeHttp keeps the same order of Get, then Poll, with scripted results and
 * no threads.
 */
#include "platform/services/http.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include <curl/curl.h>

namespace eng {

namespace {

constexpr float kDefaultTimeoutSeconds = 10.0f;
constexpr float kMaxTimeoutSeconds = 600.0f;

// Shared by the three curl callbacks through their user pointer. It lives on Fetch's stack, which
// is enough because curl_easy_perform calls them before it returns.
struct Transfer {
    std::string* body;
    const std::atomic<bool>* stopping;
    bool tooLarge = false;
    // The blank line that ends the headers arrived: without it the response was cut
    // off before its body, yet curl would report success with an empty body.
    bool headersComplete = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    // curl passes one header line at a time, not null-terminated, so the length must come from the
    // arguments.
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->headersComplete = false; // a new response (after a redirect or a 100)
    } else if (line == "\r\n" || line == "\n") {
        transfer->headersComplete = true;
    }
    return size * count;
}

size_t OnData(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit; exactly 1048576 bytes still
    // pass.
    if (transfer->body->size() + bytes > IHttp::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer->body->append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Non-zero aborts the transfer: lets the destructor join a worker at once.
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

long TimeoutMillis(float seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        seconds = kDefaultTimeoutSeconds;
    }
    seconds = std::min(seconds, kMaxTimeoutSeconds);
    return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

HttpResult Fetch(const std::string& url, float timeoutSeconds, const std::atomic<bool>& stopping)
{
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.error = "could not start a request";
        return result;
    }
    // Must outlive the curl handle. It starts empty so that an unwritten buffer can be told from a
    // message below.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Transfer transfer{&result.body, &stopping};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Without this curl may use signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMillis(timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
    // The first address and redirect targets have separate lists, so both are set. The string
    // options exist from curl 7.85.0; the branch below uses the older bit masks.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "bungeo-stall/" BS_VERSION);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; without this OnProgress would not run and the destructor
    // could wait for the full timeout.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Has to be read before the cleanup frees the handle; it stays 0 when no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    result.status = static_cast<int>(status);
    // Tested before `code`, because stopping in OnData also makes curl report a write error, which
    // would hide the real reason.
    if (transfer.tooLarge) {
        result.body.clear();
        result.error = "the response is larger than 1 MiB";
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    } else if (!transfer.headersComplete) {
        result.body.clear();
        result.error = "the response was cut off";
    } else if (status < 200 || status > 299) {
        // The body is kept here, so a caller can still read what the server sent with an error
        // status.
        result.error = "the server answered with status " + std::to_string(status);
    } else {
        result.ok = true;
    }
    return result;
}

} // namespace

CurlHttp::CurlHttp() { curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }

CurlHttp::~CurlHttp()
{
    // Set before the first join, so all workers start to stop together instead of one after
    // another.
    stopping = true;
    // No lock while joining: a finishing worker takes the mutex to mark itself done.
    for (Request& request : requests) {
        if (request.worker.joinable()) {
            request.worker.join();
        }
    }
    // Comes after the joins, since no thread may still be using curl during the global cleanup.
    if (curlReady) {
        curl_global_cleanup();
    }
}

void CurlHttp::Get(std::string_view url, float timeoutSeconds, HttpCallback callback)
{
    std::lock_guard lock(mutex);
    // A list keeps its elements in place while others are added or erased, so the pointer given to
    // the worker stays valid.
    Request& request = requests.emplace_back();
    request.callback = std::move(callback);
    if (url.empty()) {
        request.result.error = "no address given";
        // Failures known at once take the same route as finished transfers: the callback still
        // runs from Poll, never from inside Get.
        request.done = true;
        return;
    }
    if (!curlReady) {
        request.result.error = "the network library could not be started";
        request.done = true;
        return;
    }
    try {
        // The url is copied because the caller's view may be gone before the thread reads it. The
        // mutex is held until the thread is stored in `worker`, so a very quick Run waits to mark
        // itself done.
        request.worker = std::thread(&CurlHttp::Run, this, &request, std::string(url), timeoutSeconds);
    } catch (const std::system_error& e) {
        request.result.error = std::string("could not start a worker thread: ") + e.what();
        request.done = true;
    }
}

void CurlHttp::Run(Request* request, std::string url, float timeoutSeconds)
{
    // Fetched without the lock, so Get, Poll and PendingCount do not wait for the network.
    HttpResult result = Fetch(url, timeoutSeconds, stopping);
    std::lock_guard lock(mutex);
    request->result = std::move(result);
    request->done = true;
}

void CurlHttp::Poll()
{
    std::vector<std::pair<HttpCallback, HttpResult>> ready;
    {
        std::lock_guard lock(mutex);
        for (auto it = requests.begin(); it != requests.end();) {
            if (!it->done) {
                ++it;
                continue;
            }
            // The worker has stored its result and only has to return.
            if (it->worker.joinable()) {
                // Destroying a joinable thread ends the program, so it is joined before the erase.
                // Holding the mutex here cannot deadlock, as Run needs it no more once `done` is
                // visible.
                it->worker.join();
            }
            ready.emplace_back(std::move(it->callback), std::move(it->result));
            it = requests.erase(it);
        }
    }
    // The mutex is released by now; a callback that calls Get would otherwise lock it twice on one
    // thread.
    for (auto& [callback, result] : ready) {
        if (callback) {
            callback(result);
        }
    }
}

int CurlHttp::PendingCount() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(requests.size());
}

void FakeHttp::Respond(std::string_view url, HttpResult result)
{
    // A second script for the same url replaces the first.
    scripted.insert_or_assign(std::string(url), std::move(result));
}

void FakeHttp::RespondOk(std::string_view url, std::string_view body)
{
    Respond(url, HttpResult{true, 200, std::string(body), {}});
}

void FakeHttp::Get(std::string_view url, float, HttpCallback callback)
{
    HttpResult result;
    if (url.empty()) {
        result.error = "no address given";
    } else {
        requested.emplace_back(url);
        const auto found = scripted.find(url);
        if (found != scripted.end()) {
            // Copied at the time of the request, so a later Respond does not change a result
            // already waiting.
            result = found->second;
        } else {
            result.error = "no scripted response";
        }
    }
    pending.emplace_back(std::move(callback), std::move(result));
}

void FakeHttp::Poll()
{
    if (held) {
        return;
    }
    std::deque<std::pair<HttpCallback, HttpResult>> ready;
    // Callbacks may call Get, which appends to `pending`; looping over a separate queue keeps the
    // iteration valid and leaves new results for the next Poll.
    ready.swap(pending);
    for (auto& [callback, result] : ready) {
        if (callback) {
            callback(result);
        }
    }
}

} // namespace eng
