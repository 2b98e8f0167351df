// A real HTTP server on loopback, which notes every request and answers as the test says.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanehop {

class HttpTestServer {
public:
    struct Request {
        std::string path, head, body;
    };
    struct Reply {
        /// 0 hangs up without an answer.
        int status = 200;
        std::string body = "{}";
    };
    /// Runs on the server's thread, which serves one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    // The object is usable as soon as this returns: the port already listens, so a client that
    // connects before the thread reaches accept waits in the backlog.
    HttpTestServer() {
        // The port stays 0, which lets the system choose a free one; getsockname then writes the
        // chosen port into this same address for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size))
            throw std::runtime_error("cannot listen on loopback");
        url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        thread_ = std::thread([this] {
            // One request per connection: the client is closed after Serve, whichever way it
            // returned. A negative result from accept ends the thread.
            for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) Serve(client);
        });
    }
    ~HttpTestServer() {
        // Wakes the thread out of accept. The join must come before close, or the thread could use
        // a descriptor that is gone; it also waits for a handler that is still running.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    const std::string& Url() const { return url_; }

    void AnswerWith(Handler handler) {
        const std::scoped_lock lock(mutex_);
        handler_ = std::move(handler);
    }
    void Answer(int status, std::string body) {
        AnswerWith([reply = Reply{status, std::move(body)}](const Request&) { return reply; });
    }

    /// The requests so far to this path, oldest first.
    std::vector<Request> Requests(std::string_view path) {
        const std::scoped_lock lock(mutex_);
        std::vector<Request> found = requests_;
        // Whole paths are compared, so asking for "/event-log-v2" does not bring in
        // "/batch/event-log-v2".
        std::erase_if(found, [&](const Request& request) { return request.path != path; });
        return found;
    }

private:
    void Serve(int client) {
        Request request;
        // Reading byte by byte stops exactly at the blank line, which leaves the body in the
        // socket for the next read. A client that hangs up earlier is not noted.
        for (char c; !request.head.ends_with("\r\n\r\n"); request.head += c)
            if (recv(client, &c, 1, 0) != 1) return;
        // In "POST /a HTTP/1.1" the first space is at 4, so the path starts at 5 and runs to the
        // next space.
        const std::size_t pathAt = request.head.find(' ') + 1;
        request.path = request.head.substr(pathAt, request.head.find(' ', pathAt) - pathAt);

        constexpr std::string_view kLength = "Content-Length: ";
        if (const std::size_t at = request.head.find(kLength); at != std::string::npos) {
            request.body.resize(std::stoul(request.head.substr(at + kLength.size())));
            if (recv(client, request.body.data(), request.body.size(), MSG_WAITALL) != std::ssize(request.body)) return;
        }

        // Note files the request and copies the handler under the lock, but the call runs outside
        // it. A handler may therefore block while the test reads Requests or sets another answer.
        const Reply reply = Note(request)(request);
        if (reply.status == 0) return;
        const std::string text = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}{}\r\n\r\n{}", reply.status,
                                             kLength, reply.body.size(), reply.body);
        // Without MSG_NOSIGNAL, a client that has already gone would end the test process with
        // SIGPIPE.
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    Handler Note(const Request& request) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
        return handler_;
    }

    const int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string url_;
    std::mutex mutex_;
    Handler handler_ = [](const Request&) { return Reply{}; };
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace lanehop
