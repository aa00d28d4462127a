/*
 * Answers HTTP requests on a thread of its own, one connection at a time, from a map of paths that
 * the test fills. The test and the server thread share the files, the count and the last request
 * under one mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace vantor {

/// A real HTTP server on this machine that answers with the files it was given, and otherwise with 404.
class LoopbackServer {
public:
    LoopbackServer()
    {
        // No port is set, so the system picks a free one, which getsockname reads back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, length) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &length))
            throw std::runtime_error("Cannot listen on loopback");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread = std::thread([this] {
            // Closing the connection after each answer also marks the end of the body, as the
            // reply gives no length.
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client))
                Answer(client);
        });
    }

    ~LoopbackServer()
    {
        // The shutdown makes the waiting accept fail, which ends the loop. Only then can the
        // thread be joined, and the socket closed after its last use.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;

    void Serve(const std::string& path, const std::string& body)
    {
        const std::lock_guard lock(mutex);
        files[path] = body;
    }

    int Requests()
    {
        const std::lock_guard lock(mutex);
        return requests;
    }

    /// With its headers and its body.
    std::string LastRequest()
    {
        const std::lock_guard lock(mutex);
        return lastRequest;
    }

private:
    void Answer(int client)
    {
        std::string request;
        // The header is read byte by byte, so that nothing of the body is taken before its length
        // is known.
        for (char letter; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;)
            request += letter;
        const std::string label = "Content-Length: ";
        if (const std::size_t at = request.find(label); at != std::string::npos) {
            std::string body(std::stoul(request.substr(at + label.size())), ' ');
            recv(client, body.data(), body.size(), MSG_WAITALL);
            request += body;
        }
        const std::size_t start = request.find(' ') + 1;
        const std::lock_guard lock(mutex);
        ++requests;
        lastRequest = request;
        // The path lies between the first two spaces: "GET /a HTTP/1.1" gives "/a", with any query
        // still on it.
        const auto file = files.find(request.substr(start, request.find(' ', start) - start));
        const bool found = file != files.end();
        const std::string reply =
            std::string("HTTP/1.0 ") + (found ? "200 OK\r\n\r\n" + file->second : "404 No\r\n\r\n");
        // With this flag, a client that has hung up causes an error here instead of a signal that
        // ends the process.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex mutex;
    std::map<std::string, std::string> files;
    int requests = 0;
    std::string lastRequest;
    std::thread thread;
};

} // namespace vantor
