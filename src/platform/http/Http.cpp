/*
 * Runs curl transfers in two ways: one thread serves all that are queued, or the caller's own
 * thread performs a single one. A queued transfer moves from the waiting list to the running list,
 * and its answer is posted to the Dispatcher once curl reports it done. One mutex guards both
 * lists; while the serving thread lives, other threads do no more to the multi handle than wake
 * it.
 */
#include "platform/http/Http.h"

#include "engine/base/Dispatcher.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace vantor::Http {
namespace {

constexpr std::size_t LargestBody = 256 << 20;

class Transfer {
public:
    // Curl copies the strings set here, so the request may go afterwards; the header list is not
    // copied and has to outlive the handle.
    explicit Transfer(const HttpRequest& request)
    {
        for (const std::string& header : request.headers)
            headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A signature covers the host and path, so it would not fit where a redirect leads; a
        // signed request keeps the 3xx answer.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.signingScope.empty()});
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        if (!request.body.empty()) {
            // The size goes first, or curl would measure the body with strlen and cut it at the
            // first NUL.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        if (!request.signingScope.empty()) {
            curl_easy_setopt(handle, CURLOPT_AWS_SIGV4, request.signingScope.c_str());
            curl_easy_setopt(handle, CURLOPT_USERNAME, request.accessKey.c_str());
            curl_easy_setopt(handle, CURLOPT_PASSWORD, request.secretKey.c_str());
        }
    }

    // Curl holds a pointer to `response.body`, so a transfer has to stay at its address.
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Works once, as it moves the response out. An HTTP status such as 404 is no error here.
    HttpResponse Finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.error = result == CURLE_OK ? "" : curl_easy_strerror(result);
        return std::move(response);
    }

    CURL* const handle = curl_easy_init();
    std::function<void(const HttpResponse&)> onDone;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, std::string* body)
    {
        // Returning anything but `count` makes curl abort, so a body above 256 MiB ends as a
        // failed transfer.
        return body->append(bytes, count).size() > LargestBody ? 0 : count;
    }

    curl_slist* headers = nullptr;
    HttpResponse response;
};

/// One thread that serves all transfers side by side.
class Client {
public:
    ~Client()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (const Transfer& transfer : running)
            curl_multi_remove_handle(multi, transfer.handle);
        curl_multi_cleanup(multi);
    }

    void Add(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone)
    {
        const std::lock_guard lock(mutex);
        waiting.emplace_back(request).onDone = std::move(onDone);
        // A wakeup sent before the thread polls still ends its next poll, so a new transfer need
        // not sit out the ten seconds.
        curl_multi_wakeup(multi);
    }

    bool WaitUntilIdle(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex);
        return finished.wait_for(lock, limit, [this] { return waiting.empty() && running.empty(); });
    }

private:
    void Serve()
    {
        for (int count = 0; StartWaiting(); curl_multi_poll(multi, nullptr, 0, 10'000, nullptr)) {
            curl_multi_perform(multi, &count);
            // Removing the handle in Deliver invalidates the message, which is why its fields are
            // passed by value.
            while (const CURLMsg* message = curl_multi_info_read(multi, &count))
                Deliver(message->easy_handle, message->data.result);
        }
    }

    bool StartWaiting()
    {
        const std::lock_guard lock(mutex);
        for (const Transfer& transfer : waiting)
            curl_multi_add_handle(multi, transfer.handle);
        // Splicing relinks the nodes without moving the transfers, so curl's pointers into them
        // stay valid.
        running.splice(running.end(), waiting);
        return !stopping;
    }

    void Deliver(CURL* handle, CURLcode result)
    {
        // Curl has to let go of the handle before `remove_if` destroys the transfer that owns it.
        curl_multi_remove_handle(multi, handle);
        // Posting and removal share one lock, so whoever finds both lists empty knows that the
        // answers have been posted.
        const std::lock_guard lock(mutex);
        running.remove_if([&](Transfer& transfer) {
            if (transfer.handle == handle)
                Dispatcher::Post(std::bind(std::move(transfer.onDone), transfer.Finish(result)));
            return transfer.handle == handle;
        });
        finished.notify_all();
    }

    CURLM* const multi = curl_multi_init();
    std::mutex mutex;
    std::condition_variable finished;
    std::list<Transfer> waiting;
    std::list<Transfer> running;
    bool stopping = false;
    // Declared last, so that the thread starts after the members it uses have been built.
    std::thread thread{[this] { Serve(); }};
};

Client& TheClient()
{
    static Client client;
    return client;
}

} // namespace

void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone)
{
    TheClient().Add(request, std::move(onDone));
}

HttpResponse SendAndWait(const HttpRequest& request)
{
    Transfer transfer(request);
    return transfer.Finish(curl_easy_perform(transfer.handle));
}

bool WaitUntilIdle(std::chrono::milliseconds limit)
{
    return TheClient().WaitUntilIdle(limit);
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    // Each byte is encoded alone: "é" in UTF-8 becomes "%C3%A9". Unsigned bytes keep `isalnum`
    // within its domain.
    for (const unsigned char c : text) {
        const bool plain = (c < 128 && std::isalnum(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace vantor::Http
