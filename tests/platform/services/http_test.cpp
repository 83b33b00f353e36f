/*
 * Runs the curl client against a tiny server on the loopback address, and the scripted FakeHttp
 * without a network. Both follow the same pattern: Get only queues a request, and its callback
 * runs inside a later Poll. Each CurlHttp test that needs an answer picks the server's raw
 * response, then lets GetAndWait poll until the callback has stored a result. The server works on
 * its own thread, because the test thread is busy polling.
 */
#include "platform/services/http.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace eng {
namespace {

// A one-connection HTTP server on 127.0.0.1 that answers with `response`, or
// holds the connection open without a word when `response` is empty.
class LocalServer {
public:
    explicit LocalServer(std::string response) : response(std::move(response))
    {
        // A proxy set in the environment must not stand between curl and this server.
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The zeroed address asks for port 0, which lets the kernel pick a free port, so parallel
        // test runs do not collide. getsockname then reads the chosen port back for Url().
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "could not start the local server";
        }
        port = ntohs(address.sin_port);
        // Started last, since Serve uses the listener at once.
        worker = std::thread([this] { Serve(); });
    }
    ~LocalServer()
    {
        // The flag has to be set before the join: Serve may be waiting for a client that never
        // comes or holding a silent connection, and both loops end on this flag. The listener is
        // closed after the join because the thread may still be polling it.
        stop = true;
        worker.join();
        ::close(listener);
    }

    std::string Url(const std::string& path = "/version.txt") const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    // Waits for `fd` to become readable, giving up when asked to stop.
    bool WaitReadable(int fd)
    {
        while (!stop) {
            // Waiting in slices of 20 ms keeps the thread from blocking past a stop request.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void Serve()
    {
        if (!WaitReadable(listener)) {
            return;
        }
        const int client = ::accept(listener, nullptr, nullptr);
        std::string request;
        char buffer[1024];
        // A blank line ends the head of a request, and a GET has no body after it. The search
        // covers everything read so far, since the four bytes may be split over two reads.
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            // Zero means the client has closed the connection, which poll also reports as
            // readable.
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
        if (!response.empty()) {
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        } else {
            // Keeps the connection open, so the client can end the request only by its own timeout
            // or by being destroyed.
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ::close(client);
    }

    std::string response;
    int listener = -1;
    int port = 0;
    // Written by the test's thread and read by the worker, hence atomic.
    std::atomic<bool> stop{false};
    std::thread worker;
};

// Polls until the callback has run (or about ten seconds have passed).
std::optional<HttpResult> GetAndWait(IHttp& http, const std::string& url, float timeout)
{
    std::optional<HttpResult> result;
    http.Get(url, timeout, [&](const HttpResult& r) { result = r; });
    // Ten seconds is twice the longest timeout passed in here, 5 s, so an empty result means that
    // the callback did not run, not that it was slow.
    for (int i = 0; i < 1000 && !result; ++i) {
        http.Poll();
        if (!result) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return result;
}

std::string Response(const std::string& statusLine, const std::string& body)
{
    // The announced length is taken from the body, 6 for "1.5.0\n". "Connection: close" tells the
    // client not to reuse the connection, as the server handles just one.
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(CurlHttp, AnEmptyAddressFailsAtTheNextPollWithoutARequest)
{
    CurlHttp http;
    bool called = false;
    HttpResult result;
    http.Get("", 5.0f, [&](const HttpResult& r) {
        called = true;
        result = r;
    });
    // Even a failure known at once is not reported from within Get, so a caller need not expect
    // its callback before Get returns.
    EXPECT_FALSE(called) << "callbacks only run inside Poll";
    EXPECT_EQ(http.PendingCount(), 1);

    http.Poll();

    EXPECT_TRUE(called);
    EXPECT_FALSE(result.ok);
    // Status 0 stands for no HTTP answer at all.
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(http.PendingCount(), 0);
}

TEST(CurlHttp, FetchesTheBodyExactlyAsServed)
{
    LocalServer server(Response("200 OK", "1.5.0\n"));
    CurlHttp http;
    const auto result = GetAndWait(http, server.Url(), 5.0f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "1.5.0\n") << "a trailing line feed is part of the text";
}

TEST(CurlHttp, AnErrorStatusIsAFailureThatKeepsStatusAndBody)
{
    LocalServer server(Response("404 Not Found", "nope"));
    CurlHttp http;
    const auto result = GetAndWait(http, server.Url(), 5.0f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->body, "nope");
    EXPECT_NE(result->error.find("404"), std::string::npos) << result->error;
}

TEST(CurlHttp, AResponseCutOffIsAFailure)
{
    // The connection closes inside the headers, or inside a body of announced length.
    for (const char* cut : {"HTTP/1.1 200 OK\r\nContent-Le", "HTTP/1.1 200 OK\r\n",
                            "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n1.5"}) {
        // A new server for each cut, since it accepts a single connection. The last cut delivers 3
        // of the 10 announced bytes, so a 200 status alone does not make a result ok.
        LocalServer server(cut);
        CurlHttp http;
        const auto result = GetAndWait(http, server.Url(), 5.0f);
        ASSERT_TRUE(result) << cut;
        EXPECT_FALSE(result->ok) << cut;
        EXPECT_FALSE(result->error.empty()) << cut;
    }
}

TEST(CurlHttp, ASilentServerRunsIntoTheTimeout)
{
    LocalServer server("");
    CurlHttp http;
    // The timeout is in seconds with a fraction; cut down to whole seconds, 0.3 would become 0,
    // which curl takes as no timeout.
    const auto result = GetAndWait(http, server.Url(), 0.3f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 0);
    EXPECT_FALSE(result->error.empty());
}

TEST(CurlHttp, RefusesAddressesThatAreNotHttp)
{
    CurlHttp http;
    // libcurl can speak all three protocols when built with them, so the refusal has to come from
    // the client's own settings. The file address would otherwise put local text into the body.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "dict://127.0.0.1/x"}) {
        const auto result = GetAndWait(http, url, 2.0f);
        ASSERT_TRUE(result) << url;
        EXPECT_FALSE(result->ok) << url;
        EXPECT_TRUE(result->body.empty()) << url;
    }
}

TEST(CurlHttp, DestroyingItWithARequestInFlightReturnsWithoutCallingBack)
{
    LocalServer server("");
    bool called = false;
    {
        CurlHttp http;
        http.Get(server.Url(), 60.0f, [&](const HttpResult&) { called = true; });
        // Gives the request time to get under way, so the destructor meets a running transfer and
        // not merely a queued one.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } // must not wait for the 60 s timeout
    EXPECT_FALSE(called);
}

TEST(FakeHttp, AnswersFromItsScriptAtTheNextPoll)
{
    FakeHttp http;
    http.RespondOk("https://example.test/version.txt", "1.5.0");
    http.Respond("https://example.test/down", HttpResult{false, 503, "", "the server answered with status 503"});

    std::vector<std::string> seen;
    const auto record = [&](const HttpResult& r) { seen.push_back(r.ok ? r.body : r.error); };
    http.Get("https://example.test/version.txt", 5.0f, record);
    http.Get("https://example.test/down", 5.0f, record);
    http.Get("https://example.test/unscripted", 5.0f, record);
    // An empty address is pending like the others and gets its own error, but it is left out of
    // RequestedUrls: four requests, three recorded addresses.
    http.Get("", 5.0f, record);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(http.PendingCount(), 4);

    http.Poll();

    EXPECT_EQ(seen, (std::vector<std::string>{"1.5.0", "the server answered with status 503", "no scripted response",
                                              "no address given"}));
    EXPECT_EQ(http.RequestedUrls(), (std::vector<std::string>{"https://example.test/version.txt",
                                                              "https://example.test/down",
                                                              "https://example.test/unscripted"}));
}

TEST(FakeHttp, ARequestStartedInACallbackAnswersInTheFollowingPoll)
{
    FakeHttp http;
    http.RespondOk("https://example.test/a", "a");
    http.RespondOk("https://example.test/b", "b");
    std::vector<std::string> seen;
    http.Get("https://example.test/a", 5.0f, [&](const HttpResult& first) {
        seen.push_back(first.body);
        // This Get runs while Poll is still handing out answers. The new request must wait for the
        // next Poll; answering it in the same one could keep a chain of callbacks going without
        // end.
        http.Get("https://example.test/b", 5.0f, [&](const HttpResult& second) { seen.push_back(second.body); });
    });
    http.Poll();
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    http.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace eng
