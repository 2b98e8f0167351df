/*
 * Serves WebSocket game clients, UDP datagrams and HTTP requests with coroutines on two
 * io_contexts, each run by one thread. Accept starts a task per connection. ServeGame checks the
 * upgrade and hands the stream to a Connection, whose reading, writing and pinging tasks share its
 * socket, timer and queue without locks because they run on the same thread. ServeWeb answers one
 * request and closes; its work on the store goes through RunOn, which blocks the web thread until
 * the game thread has done it.
 */
#include "backend/transport/network.h"

#include <future>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

#include "backend/transport/send_queue.h"
#include "backend/transport/socket_io_peer.h"
#include "backend/web/web_services.h"

namespace lanehop::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using asio::ip::udp;
using namespace std::chrono_literals;

/// A socket that fails throws out of the task that serves it, and that is the end of its connection.
using Task = asio::awaitable<void>;
using Request = http::request<http::string_body>;

constexpr auto kRequestTimeout = 30s;
constexpr auto kAcceptRetry = 100ms;
constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr std::size_t kReadBytes = 64 << 10;

asio::awaitable<Request> ReadRequest(beast::tcp_stream& stream) {
    // One deadline for the whole request, and for a Reply on the same stream, so a client that
    // trickles bytes cannot hold the connection.
    stream.expires_after(kRequestTimeout);
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    parser.body_limit(kMaxBodyBytes);
    co_await http::async_read(stream, buffer, parser, use_awaitable);
    co_return parser.release();
}

/// Waits on another thread for the work, and throws what it throws.
void RunOn(asio::io_context& context, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    // Called on the context's own thread, this would deadlock: get would wait for a task that only
    // the waiting thread can run. As the caller waits, the work may refer to the caller's locals.
    asio::post(context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

Task Reply(beast::tcp_stream& stream, WebReply reply) {
    http::response<http::string_body> response;
    response.result(reply.status);
    response.set(http::field::content_type, reply.contentType);
    // One request per connection: the socket closes when the serving task ends and its stream is
    // destroyed.
    response.keep_alive(false);
    response.body() = std::move(reply.body);
    response.prepare_payload();
    co_await http::async_write(stream, response, use_awaitable);
}

/// One client of the game server. Its reading, writing and pinging each keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(beast::tcp_stream stream, const Options& options, SendQueues& queues)
        : socket_(std::move(stream)),
          options_(options),
          unsent_(queues, [this](std::size_t held) { OnDropped(held); }) {}

    Task Serve(const Request& upgrade, GameServer& server) {
        // Lifts ReadRequest's deadline, which would cut the game off after 30 seconds; from here
        // on the pings find a dead client.
        socket_.next_layer().expires_never();
        socket_.read_message_max(0);  // the library would hang up on a long packet; we skip it
        co_await socket_.async_accept(upgrade, use_awaitable);
        // Made after the handshake, because what it sends needs an open WebSocket, and before the
        // tasks below, which use it unchecked.
        peer_.emplace(server, options_, [this](std::string packet) { Send(std::move(packet)); });
        Start(&Connection::Read);
        Start(&Connection::KeepPinging);
    }

private:
    void Start(Task (Connection::*task)()) {
        // The task itself holds a bare this; the shared pointer in the completion handler keeps
        // the object until the task has ended.
        asio::co_spawn(socket_.get_executor(), (this->*task)(), [self = shared_from_this()](std::exception_ptr failed) {
            if (failed) self->Close();
        });
    }

    void Close() {
        // Closing makes a pending read or write fail, and cancelling the timer wakes KeepPinging,
        // so the other tasks end as well. It may run more than once, as each failing task calls
        // it.
        socket_.next_layer().close();
        pingTimer_.cancel();
    }

    Task Read() {
        beast::flat_buffer packet;
        while (!peer_->HasLeft()) {
            bool oversized = false;
            do {
                co_await socket_.async_read_some(packet, kReadBytes, use_awaitable);
                oversized |= packet.size() > SocketIoPeer::kMaxPacketBytes;
                // Reading goes on to the end of the message, so that the next one starts on a
                // boundary, but nothing is kept: the buffer stays within the limit plus one read
                // of 64 kB.
                if (oversized) packet.clear();
            } while (!socket_.is_message_done());

            const bool awaitedPong = peer_->AwaitsPong();
            if (oversized || !socket_.got_text())
                options_.log(oversized ? "Dropped an oversized packet" : "Dropped a binary packet");
            else
                peer_->OnPacket(beast::buffers_to_string(packet.data()));
            // Wakes KeepPinging from its wait for the pong. Cancelling after any other packet
            // could hit the wait between pings, where it throws and closes the connection.
            if (awaitedPong && !peer_->AwaitsPong()) pingTimer_.cancel();
            packet.clear();
        }
        Close();
    }

    void Send(std::string packet) {
        const bool idle = unsent_.Empty();
        unsent_.Push(std::move(packet));
        // A WebSocket takes one write at a time. A packet stays queued until it is written, so a
        // queue that was not empty already has a Write task that will reach this one. The push
        // itself may drop the queue, and then the socket is closed.
        if (idle && !unsent_.Dropped()) Start(&Connection::Write);
    }

    Task Write() {
        // Pops after the write, which reads straight from the packet's memory.
        for (; !unsent_.Empty(); unsent_.Pop())
            co_await socket_.async_write(asio::buffer(unsent_.Front()), use_awaitable);
    }

    void OnDropped(std::size_t held) {
        options_.log(fmt::format("Dropped a client that left {} kB of answers unread", held >> 10));
        Close();
    }

    Task KeepPinging() {
        while (socket_.next_layer().socket().is_open() && !peer_->AwaitsPong()) {
            pingTimer_.expires_after(options_.pingInterval);
            co_await pingTimer_.async_wait(use_awaitable);
            peer_->Ping();

            beast::error_code cutShortByPong;
            pingTimer_.expires_after(options_.pingTimeout);
            // Being cancelled must not throw here. After pong or timeout alike the loop's
            // condition decides: a pong still awaited ends the loop and closes the connection.
            co_await pingTimer_.async_wait(asio::redirect_error(use_awaitable, cutShortByPong));
        }
        Close();
    }

    // The false leaves out compression of messages.
    beast::websocket::stream<beast::tcp_stream, false> socket_;
    const Options& options_;
    asio::steady_timer pingTimer_{socket_.get_executor()};
    SendQueue unsent_;
    std::optional<SocketIoPeer> peer_;
};

}  // namespace

class Network::Loop {
public:
    Loop(const Options& options, GameServer& server, Store& store)
        : options_(options), server_(server), store_(store), queues_(options.unsentLimit, options.allUnsentLimit) {}

    // The web thread may be waiting for the game server's, to reach the store: it goes first.
    ~Loop() {
        web_.stop();
        // Not joinable when Start threw, say for a port in use: the loop is destroyed then too.
        if (webThread_.joinable()) webThread_.join();
        io.stop();
        if (gameThread_.joinable()) gameThread_.join();
    }

    Ports Start() {
        const auto address = asio::ip::make_address(options_.address);
        // All three are bound before a thread starts, so a failure throws to the caller with
        // nothing running.
        tcp::acceptor game(io, {address, options_.ports.game}), web(web_, {address, options_.ports.http});
        udp::socket side(io, {address, options_.ports.udp});
        const Ports ports{game.local_endpoint().port(), side.local_endpoint().port(), web.local_endpoint().port()};

        asio::co_spawn(io, Accept(std::move(game), &Loop::ServeGame), asio::detached);
        asio::co_spawn(io, ReceiveDatagrams(std::move(side)), asio::detached);
        asio::co_spawn(web_, Accept(std::move(web), &Loop::ServeWeb), asio::detached);
        // Started after the tasks are spawned, as run returns at once from a context without work.
        gameThread_ = std::thread([this] { io.run(); });
        webThread_ = std::thread([this] { web_.run(); });
        return ports;
    }

private:
    const Options& options_;
    GameServer& server_;
    Store& store_;
    SendQueues queues_;  // outlives the connections that the context holds

public:
    /// The game server's, and the store's. The HTTP services have one of their own: an upload may take a second to
    /// read.
    asio::io_context io;

private:
    /// Serves on the acceptor's own context.
    Task Accept(tcp::acceptor acceptor, Task (Loop::*serve)(beast::tcp_stream)) {
        const auto context = acceptor.get_executor();
        for (beast::error_code failure;;) {
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, failure));
            if (failure) {  // out of descriptors, most likely
                asio::steady_timer pause(context, kAcceptRetry);
                co_await pause.async_wait(use_awaitable);
                continue;
            }
            // Sends small packets without delay. An error is ignored: throwing would end the
            // accepting for good because of one client that has gone.
            socket.set_option(tcp::no_delay(true), failure);
            asio::co_spawn(
                context, (this->*serve)(beast::tcp_stream(std::move(socket))), [this](std::exception_ptr failed) {
                    if (failed)
                        options_.log("Dropped a connection whose request was cut short, malformed or oversized");
                });
        }
    }

    Task ServeGame(beast::tcp_stream stream) {
        const Request request = co_await ReadRequest(stream);
        if (!beast::websocket::is_upgrade(request) || !SocketIoPeer::Serves(request.target()))
            co_return co_await Reply(stream,
                                     {.status = 400, .body = "Only Engine.IO 4 over WebSocket is spoken here."});
        // Shared before Serve, since Start calls shared_from_this; this pointer holds it through
        // the handshake.
        const auto connection = std::make_shared<Connection>(std::move(stream), options_, queues_);
        co_await connection->Serve(request, server_);
    }

    // On the web context, which reaches the store through the game server's.
    Task ServeWeb(beast::tcp_stream stream) {
        const Request request = co_await ReadRequest(stream);
        // The bidding ad network's pings of auctions and impressions: heard, and nothing to say back.
        if (request.method() == http::verb::get && request.target().starts_with("/pagead/gen_204/"))
            co_return co_await Reply(stream, {.status = 204, .body = ""});
        if (request.method() != http::verb::post)
            co_return co_await Reply(stream, {.status = 405, .body = "POST only"});
        const WithStore withStore = [this](const std::function<void(Store&)>& work) {
            RunOn(io, [&] { work(store_); });
        };
        // AnswerPost runs without yielding, so other HTTP clients wait meanwhile.
        co_await Reply(stream, AnswerPost(request.target(), request.body(), options_, withStore));
    }

    Task ReceiveDatagrams(udp::socket socket) {
        // 64 kB holds the largest UDP payload over IPv4, 65507 bytes. The next datagram overwrites
        // the buffer.
        for (std::string datagram(kReadBytes, '\0');;) {
            try {
                const std::size_t size = co_await socket.async_receive(asio::buffer(datagram), use_awaitable);
                server_.OnDatagram({datagram.data(), size});
            } catch (const std::exception& failure) {
                options_.log(std::string("Dropped a datagram: ") + failure.what());
            }
        }
    }

    asio::io_context web_;
    std::thread gameThread_, webThread_;
};

Network::Network(const Options& options, GameServer& server, Store& store)
    : loop_(std::make_unique<Loop>(options, server, store)) {
    ports_ = loop_->Start();
}

// Defined here, where Loop is complete, as unique_ptr needs in order to delete it.
Network::~Network() = default;

void Network::Run(const std::function<void()>& work) { RunOn(loop_->io, work); }

}  // namespace lanehop::backend
