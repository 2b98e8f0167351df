// The game, run by the lanehop-drive named on the command line, against the reference Socket.IO server: handshake,
// login, acknowledgements, ping, a large level download, bad messages, and a restart of the server.
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const { once } = require("node:events");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { Server } = require("socket.io");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lanehop-reference-"));
const data = path.join(folder, "data");
let game;
process.on("exit", () => {
    game?.kill("SIGKILL");
    fs.rmSync(folder, { recursive: true, force: true });
});
setTimeout(() => assert.fail("a message never came"), 90_000);

async function listen(port) {
    const web = http.createServer();
    const io = new Server(web, { path: "/qm_lane_hop/", transports: ["websocket"], pingInterval: 200 });
    await once(web.listen(port, "127.0.0.1"), "listening");
    return { io, port: web.address().port };
}

const next = async (socket, event) => (await once(socket, event))[0];

async function acceptLogin(io) {
    const socket = await new Promise((resolve) => io.once("connection", resolve));
    const { sessionId } = await next(socket, "v_cs_init_session");
    socket.emit("v_sc_init_session", { state: 0 });
    const [time, login] = await Promise.all([next(socket, "cs_system_time"), next(socket, "cs_login")]);
    assert.deepEqual([time.seq, time.r, time._id.length], [1, 2, 36]);
    assert.match(login.device_id, /\w+/);
    socket.emit("cs_sc_response", { _id: time._id, success: true, message: String(20_000 * 86_400_000) });
    socket.emit("sc_login", { login_status: 0 });
    assert.equal((await next(socket, "cs_check_all_levels")).original_version, 324);
    return { socket, sessionId };
}

async function sendAcknowledged(socket, event, message) {
    socket.emit(event, { ...message, _id: event, r: 2 });
    const answer = await next(socket, "cs_sc_response");
    assert.deepEqual([answer._id, answer.success], [event, true]);
}

function sendNonsense(socket) {
    const records = (levelData) => ({ clientData: { sequence: 1e6, levelData } });
    socket.emit("no_such_event", {});
    for (const argument of [null, 5, [], records({ currentLevel: 40, gold: "plenty" })])
        socket.emit("sc_update_all_data", argument);
    socket.emit("sc_update_all_data", { ...records({ currentLevel: 40 }), padding: "x".repeat(33 << 20) });
    const deep = `2["sc_login",${"[".repeat(100_000)}${"]".repeat(100_000)}]`;
    for (const packet of ["", "2", '2["sc_login"', '2["sc_login"]', "2{}", "2[[],{}]", "9", deep, Buffer.from("42")])
        socket.conn.write(packet);
}

async function main() {
    const first = await listen(0);
    game = spawn(process.argv[2], ["--server", `127.0.0.1:${first.port}`, "--data-dir", data, "--level", 2, "-"], {
        stdio: ["pipe", "inherit", "inherit"],
    });
    game.stdin.end("wait-for userCode 77 80\nexpect level 2\nexpect gameDay 20000\n");
    game.on("exit", (code) => process.exit(code ?? 1));

    const { socket, sessionId } = await acceptLogin(first.io);
    await once(socket.conn, "heartbeat");

    const bigLevel = "é0123456789".repeat(80_000); // just under the most a level may hold
    const levels = [{ level: 7, levelData: bigLevel }];
    await sendAcknowledged(socket, "sc_update_all_levels", { last_version: 400, levels_data: levels });
    const stored = path.join(data, "LevelData", "Level 7.txt");
    assert.ok(fs.readFileSync(stored, "utf8") === bigLevel);

    sendNonsense(socket);
    const escape = { ab_levels_value: "/../x", delete_all_old_txts: true, ab_levels_data: levels };
    const bystander = path.join(data, "x", "keep.txt");
    fs.mkdirSync(path.dirname(bystander));
    fs.writeFileSync(bystander, "");
    await sendAcknowledged(socket, "sc_update_all_levels", escape);
    assert.deepEqual(fs.readdirSync(path.dirname(bystander)), ["keep.txt"]);

    await first.io.close();
    const again = await acceptLogin((await listen(first.port)).io);
    assert.equal(again.sessionId, sessionId);
    again.socket.emit("sc_update_all_data", { clientData: { userInfo: { code: 77 } } }); // ends the game's script
}

main();
