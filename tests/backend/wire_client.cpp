/*
 * Speaks Socket.IO over a WebSocket, plain HTTP and UDP to the loopback address, blocking at each
 * step. A WireClient joins on construction; after that Say writes an event and Drain reads until
 * the server answers a ping, which marks the end of what the event caused. Post and SendDatagram
 * share nothing with it and open a socket for each call.
 */
#include "backend/wire_client.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace lanehop::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

struct WireClient::Socket {
    // The stream is built on io, so io must come first and be destroyed last.
    asio::io_context io;
    beast::websocket::stream<tcp::socket, false> stream{io};
};

WireClient::WireClient(std::uint16_t port) : socket_(std::make_unique<Socket>()) {
    socket_->stream.next_layer().connect({asio::ip::address_v4::loopback(), port});
    socket_->stream.next_layer().set_option(tcp::no_delay(true));
    socket_->stream.handshake("localhost", "/qm_lane_hop/?EIO=4&transport=websocket");
    Write("40");
    // The server's opening packet comes before its "40" and is skipped. A hang-up here throws,
    // since the optional is then empty.
    while (!Read().value().starts_with("40")) {
    }
}

// Defined here because unique_ptr needs the complete Socket to delete it.
WireClient::~WireClient() = default;

void WireClient::Write(const std::string& packet) { socket_->stream.write(asio::buffer(packet)); }

std::optional<std::string> WireClient::Read() {
    beast::flat_buffer buffer;
    beast::error_code failure;
    socket_->stream.read(buffer, failure);
    // Any failed read counts as a hang-up, not just an orderly close.
    if (failure) return std::nullopt;
    return beast::buffers_to_string(buffer.data());
}

Json WireClient::Say(const std::string& event, const Json& message) {
    Write("42" + Dump(Json::array({event, message})));
    return Drain();
}

Json WireClient::Drain() {
    // This works only if the server answers in order: whatever precedes v_pong belongs to earlier
    // messages.
    Write(R"(42["v_ping",{}])");
    for (Json received = Json::object();;) {
        const std::string packet = Read().value();
        if (!packet.starts_with("42")) continue;
        const Json event = Json::parse(packet.substr(2));
        if (event[0] == "v_pong") return received;
        // An event that comes twice keeps only its last message.
        received[event[0].get<std::string>()] = event[1];
    }
}

PostReply Post(std::uint16_t port, const std::string& path, const std::string& body) {
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({asio::ip::address_v4::loopback(), port});
    http::request<http::string_body> request(http::verb::post, path, 11, body);
    // Sets the Content-Length, without which the server could not tell where the body ends.
    request.prepare_payload();
    http::write(socket, request);

    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return {response.result_int(), response.body()};
}

void SendDatagram(std::uint16_t port, const std::string& text) {
    asio::io_context io;
    // Returns once the datagram is sent; nothing shows whether it arrived.
    asio::ip::udp::socket(io, asio::ip::udp::v4())
        .send_to(asio::buffer(text), {asio::ip::address_v4::loopback(), port});
}

}  // namespace lanehop::backend
