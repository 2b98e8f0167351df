#include "net/transport/web_socket.h"

#include <array>
#include <deque>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace lanehop {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using Error = boost::system::error_code;

constexpr std::size_t kReadBytes = 64 << 10;
constexpr int kStepsAtOnce = 256;  // so that no server can hold a frame up by sending without end

/// Never destroyed, since that would wait for a name look-up under way.
asio::io_context& Context() { return Immortal<asio::io_context>(); }

void Advance() {
    Context().restart();
    for (int step = 0; step < kStepsAtOnce; ++step)
        if (Context().poll_one() == 0) break;
}

}  // namespace

/// Kept alive by its pending operations, so the WebSocket may go at any moment.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(WebSocketAddress address) : address_(std::move(address)) {}

    void Open() {
        resolver_.async_resolve(address_.host, std::to_string(address_.port), Then(&Connection::OnResolved));
    }

    void Send(std::string text) {
        outbox_.push_back(std::move(text));
        if (open_ && outbox_.size() == 1) Write();
    }

    void End() {
        ended = true;
        open_ = false;
        Error ignored;
        stream_.next_layer().close(ignored);
    }

    std::deque<std::string> inbox;
    bool ended = false;

private:
    /// A completion handler: takes the next step, unless the operation failed or the connection is over.
    template <class... Results>
    std::function<void(Error, Results...)> Then(void (Connection::*step)(Results...)) {
        return [self = shared_from_this(), step](Error error, Results... results) {
            if (error) self->End();
            if (!self->ended) (*self.*step)(results...);
        };
    }

    void OnResolved(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(stream_.next_layer(), endpoints, Then(&Connection::OnConnected));
    }

    void OnConnected(const Tcp::endpoint&) {
        Error ignored;
        stream_.next_layer().set_option(Tcp::no_delay(true), ignored);
        stream_.read_message_max(0);  // the stream's own limit would end the connection
        stream_.async_handshake(fmt::format("{}:{}", address_.host, address_.port), address_.path,
                                Then(&Connection::OnOpened));
    }

    void OnOpened() {
        open_ = true;
        Read();
        if (!outbox_.empty()) Write();
    }

    void Read() { stream_.async_read_some(asio::buffer(chunk_), Then(&Connection::OnRead)); }

    void OnRead(std::size_t bytes) {
        messageBytes_ += bytes;
        const bool wanted = stream_.got_text() && messageBytes_ <= kLongestMessage;
        if (wanted) message_.append(chunk_.data(), bytes);
        if (stream_.is_message_done()) {
            if (wanted) inbox.push_back(std::move(message_));
            if (!wanted) Log::Error("Dropped a binary or oversized message of {} bytes", messageBytes_);
            message_ = std::string();
            messageBytes_ = 0;
        }
        Read();
    }

    void Write() { stream_.async_write(asio::buffer(outbox_.front()), Then(&Connection::OnWritten)); }

    void OnWritten(std::size_t) {
        outbox_.pop_front();
        if (!outbox_.empty()) Write();
    }

    const WebSocketAddress address_;
    Tcp::resolver resolver_{Context()};
    boost::beast::websocket::stream<Tcp::socket, /*deflateSupported=*/false> stream_{Context()};
    bool open_ = false;
    std::deque<std::string> outbox_;  // its front is being written
    std::array<char, kReadBytes> chunk_;
    std::string message_;
    std::size_t messageBytes_ = 0;
};

WebSocket::WebSocket(WebSocketAddress address) : connection_(std::make_shared<Connection>(std::move(address))) {
    connection_->Open();
}

WebSocket::~WebSocket() { connection_->End(); }

void WebSocket::Send(std::string text) {
    connection_->Send(std::move(text));
    Advance();  // there may be no further frame, as when the game is pausing
}

std::optional<std::string> WebSocket::Receive() {
    auto& inbox = connection_->inbox;
    if (inbox.empty()) Advance();
    if (inbox.empty()) return std::nullopt;

    std::string message = std::move(inbox.front());
    inbox.pop_front();
    return message;
}

bool WebSocket::IsLost() const { return connection_->ended && connection_->inbox.empty(); }

}  // namespace lanehop
