#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

struct HttpResult {
    // True when a response arrived with a 2xx status.
    bool ok = false;
    // The HTTP status, 0 when no response arrived.
    int status = 0;
    // The response body (also for non-2xx responses), at most kMaxBodyBytes.
    std::string body;
    // Why the request failed; empty when ok.
    std::string error;
};

using HttpCallback = std::function<void(const HttpResult&)>;

// HTTP GET of small texts (the version check). Requests run in the background;
// their callbacks run only inside Poll(), which the frame loop calls once a frame
// on the main thread, so game code never sees another thread.
class IHttp {
public:
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    virtual ~IHttp() = default;

    // Starts a GET of `url` that gives up after `timeoutSeconds`. The callback gets
    // the result from a later Poll(), exactly once. An empty url (the version check
    // switched off) makes no request and yields a failed result at the next Poll().
    virtual void Get(std::string_view url, float timeoutSeconds, HttpCallback callback) = 0;
    // Delivers the results that have arrived. Call once a frame on the main thread.
    // A callback may start new requests; their results come in a later Poll().
    virtual void Poll() = 0;
    // Requests whose callback has not run yet.
    virtual int PendingCount() const = 0;
};

// libcurl, one worker thread per request (there are only a few per session).
// Only http and https addresses are followed, redirects included.
class CurlHttp : public IHttp {
public:
    CurlHttp();
    // Aborts the transfers still running and joins their threads; their callbacks
    // never run.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Get(std::string_view url, float timeoutSeconds, HttpCallback callback) override;
    void Poll() override;
    int PendingCount() const override;

private:
    struct Request {
        std::thread worker;
        HttpCallback callback;
        HttpResult result;
        bool done = false; // guarded by mutex
    };

    void Run(Request* request, std::string url, float timeoutSeconds);

    mutable std::mutex mutex;
    std::list<Request> requests;
    std::atomic<bool> stopping{false};
    bool curlReady = false;
};

// Scripted responses for tests: Respond(url, result) decides what a GET of that
// url gives; an unscripted url fails with "no scripted response". Nothing touches
// the network. Results arrive at the next Poll(), as with CurlHttp.
class FakeHttp : public IHttp {
public:
    void Respond(std::string_view url, HttpResult result);
    // Shorthand for a 200 response with `body`.
    void RespondOk(std::string_view url, std::string_view body);

    void Get(std::string_view url, float timeoutSeconds, HttpCallback callback) override;
    void Poll() override;
    int PendingCount() const override { return static_cast<int>(pending.size()); }

    // Every url asked for with a request (empty urls make none), in order.
    const std::vector<std::string>& RequestedUrls() const { return requested; }
    // A slow server: while held, Poll delivers nothing and results wait.
    void Hold(bool holding) { held = holding; }

private:
    bool held = false;
    std::map<std::string, HttpResult, std::less<>> scripted;
    std::deque<std::pair<HttpCallback, HttpResult>> pending;
    std::vector<std::string> requested;
};

} // namespace eng
