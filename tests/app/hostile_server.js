// The game between the lanehop-backend and lanehop-drive named on the command line, through a relay that passes on
// whatever each side says and, once the game has logged in again, pushes each kind of the server's messages at its
// worst, a kind at a time: lists of 300,000 items, maps of 40,000 keys, long texts, deep nesting and numbers at the
// ends of their range. The kinds and their fields come from the packets in the folder named third. The game must read
// every kind (it may drop the link and come back), keep what the player had, and keep its data folder within bounds.
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const { once } = require("node:events");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { Server } = require("socket.io");
const { io } = require("socket.io-client");

const [backendProgram, driveProgram, packetsFolder] = process.argv.slice(2);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lanehop-hostile-"));
const data = path.join(folder, "data");
const children = [];
process.on("exit", () => {
    for (const child of children) child.kill("SIGKILL");
    fs.rmSync(folder, { recursive: true, force: true });
});
setTimeout(() => assert.fail("the game stopped answering"), 600_000);

const kMostBytes = 1.2 * (1 << 20); // of one message: past every limit of the game's, and quick to send
const kMostGrowth = 40 << 20; // of the data folder: the budget of what the server sends to be kept, and the saves
const kLongestRead = 60_000; // of a kind's worst cases, in milliseconds

/// What opens and closes a session: a close at its worst still closes it.
const kSessionsOwn = new Set(["v_sc_init_session", "v_sc_close_session"]);

/// The first packet of each event in the folder's files, but the session's own: [event, payload].
function Templates() {
    const templates = new Map();
    for (const file of fs.readdirSync(packetsFolder).sort())
        for (const packet of fs.readFileSync(path.join(packetsFolder, file), "utf8").split("\x1e")) {
            if (!packet.startsWith("42[")) continue;
            try {
                const [event, payload] = JSON.parse(packet.slice(2));
                if (payload && typeof payload === "object" && !kSessionsOwn.has(event) && !templates.has(event))
                    templates.set(event, payload);
            } catch {}
        }
    return templates;
}

const kTemplates = Templates();

/// The first list's first item and the first map's first member below the message repeated, up to `count` entries or
/// kMostBytes.
function Many(value, count, swelled = { list: false, map: false }, depth = 0) {
    if (Array.isArray(value)) {
        const items = value.map((item) => Many(item, count, swelled, depth + 1));
        if (items.length === 0 || swelled.list) return items;
        swelled.list = true;
        const copies = Math.min(count, Math.floor(kMostBytes / (JSON.stringify(items[0]).length + 1)));
        while (items.length < copies) items.push(items[0]);
        return items;
    }
    if (value && typeof value === "object") {
        const entries = Object.entries(value).map(([key, item]) => [key, Many(item, count, swelled, depth + 1)]);
        if (entries.length === 0 || swelled.map || depth === 0) return Object.fromEntries(entries);
        swelled.map = true;
        const [key, first] = entries[0];
        const copies = Math.min(count, Math.floor(kMostBytes / (JSON.stringify(first).length + key.length + 8)));
        for (let copy = entries.length; copy < copies; ++copy) entries.push([`${key}${copy}`, first]);
        return Object.fromEntries(entries);
    }
    return value;
}

/// Every value changed by `change`, inside lists and maps.
function EachValue(value, change) {
    if (Array.isArray(value)) return value.map((item) => EachValue(item, change));
    if (value && typeof value === "object")
        return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, EachValue(item, change)]));
    return change(value);
}

function Nested(value, depth) {
    for (let level = 0; level < depth; ++level) value = [value];
    return value;
}

/// The worst cases of one kind, as packet texts.
function WorstCases(event, payload) {
    const packet = (argument) => `2${JSON.stringify([event, argument])}`; // Engine.IO puts its 4 in front
    const atEnd = (number) =>
        packet(EachValue(payload, (value) => (typeof value === "number" ? "\u0000end" : value))).replaceAll(
            '"\\u0000end"',
            number,
        );
    let long = 0; // only the first text is long, and the message within bounds
    const longText = "é".repeat(Math.ceil(kMostBytes / 2));
    return [
        packet(Many(payload, 300_000)),
        packet(Many(payload, 40_000)),
        packet(EachValue(payload, (value) => (typeof value === "string" && !long++ ? longText : value))),
        packet(EachValue(payload, (value) => Nested(value, 100))),
        atEnd("9223372036854775807"),
        atEnd("-1e308"),
    ];
}

async function startBackend() {
    const options = ["--state", path.join(folder, "state.db"), "--port", 0, "--udp-port", 0, "--http-port", 0];
    const backend = spawn(backendProgram, options, { stdio: ["ignore", "pipe", "ignore"] });
    children.push(backend);
    const [line] = await once(backend.stdout, "data");
    return /game (\d+)/.exec(line)[1];
}

/// Passes on every event both ways. Once `hostile` is set, each login of the game has the worst cases pushed after
/// its records, a kind at a time, each kind followed by a message that the game acknowledges once it has read them
/// all. A game may drop a link that floods it and come back: the next login goes on with the kind it dropped, which
/// is tried twice at most. `done` is called once every kind has been pushed.
async function startRelay(backendPort) {
    const web = http.createServer();
    // It passes on whatever the game says: the back end has limits of its own.
    const relay = new Server(web, { path: "/qm_lane_hop/", transports: ["websocket"], maxHttpBufferSize: 64 << 20 });
    await once(web.listen(0, "127.0.0.1"), "listening");
    const state = { hostile: false, pushed: 0, left: [...kTemplates.keys()], tries: new Map(), read: [], dropped: [] };
    relay.on("connection", (game) => {
        const options = { path: "/qm_lane_hop/", transports: ["websocket"], reconnection: false };
        const backend = io(`ws://127.0.0.1:${backendPort}`, options);
        const acknowledged = new Map();
        const gone = new Promise((resolve) => game.on("disconnect", resolve));
        gone.then(() => backend.close());
        game.onAny((event, ...rest) => {
            const waiting = event === "cs_sc_response" && acknowledged.get(rest[0]?._id);
            if (waiting) return waiting();
            backend.emit(event, ...rest);
        });
        backend.onAny(async (event, ...rest) => {
            game.emit(event, ...rest);
            if (event !== "sc_update_all_data" || !state.hostile) return;
            while (state.left.length > 0) {
                const kind = state.left[0];
                state.tries.set(kind, (state.tries.get(kind) ?? 0) + 1);
                const read = new Promise((resolve) => acknowledged.set(kind, () => resolve("read")));
                for (const text of WorstCases(kind, kTemplates.get(kind))) {
                    game.conn.write(text);
                    ++state.pushed;
                }
                game.emit("v_pong", { _id: kind, r: 1 });
                const late = new Promise((resolve) => setTimeout(() => resolve("late"), kLongestRead));
                const outcome = await Promise.race([read, late, gone.then(() => "gone")]);
                if (outcome === "late") return assert.fail(`the game stopped reading at ${kind}`);
                if (outcome === "gone" && state.tries.get(kind) < 2) return;
                state.left.shift();
                (outcome === "read" ? state.read : state.dropped).push(kind);
                if (outcome === "gone") return;
            }
            state.hostile = false;
            state.done();
        });
    });
    return { port: web.address().port, state };
}

function du(place) {
    if (!fs.existsSync(place)) return 0;
    const stat = fs.statSync(place);
    if (!stat.isDirectory()) return stat.size;
    return fs.readdirSync(place).reduce((sum, name) => sum + du(path.join(place, name)), 0);
}

/// Runs the driver on the script; gives the states it printed and how it ended.
async function drive(relayPort, args, script) {
    const game = spawn(driveProgram, ["--server", `127.0.0.1:${relayPort}`, "--data-dir", data, ...args, "-"], {
        stdio: ["pipe", "pipe", "inherit"],
    });
    children.push(game);
    game.stdin.end(script);
    const states = [];
    let out = "";
    game.stdout.on("data", (chunk) => {
        const lines = (out += chunk).split("\n");
        out = lines.pop();
        for (const line of lines) if (line.startsWith("{")) states.push(JSON.parse(line));
    });
    const [code, signal] = await once(game, "exit");
    return { code, signal, states };
}

/// Empty if the state holds at least the level, the gold and the boosters that `had` holds; else what it lost.
function Lost(had, state) {
    const lost = [];
    for (const key of ["level", "gold"])
        if (!(state[key] >= had[key])) lost.push(`${key} ${had[key]} -> ${state[key]}`);
    for (const [booster, count] of Object.entries(had.boosters ?? {}))
        if (!(state.boosters?.[booster] >= count)) lost.push(`${booster} ${count} -> ${state.boosters?.[booster]}`);
    return lost.join(", ");
}

async function main() {
    const relay = await startRelay(await startBackend());
    const first = await drive(relay.port, ["--progress", 36], "settle-home\nstate\n");
    assert.equal(first.code, 0);
    const had = first.states.at(-1);
    const before = du(data);

    relay.state.hostile = true;
    const done = new Promise((resolve) => (relay.state.done = resolve));
    // The game reads the worst cases in its wait; the state after the restart comes once it has read them.
    const second = drive(relay.port, [], "settle-home\nwait 90\nstate\nrestart\nsettle-home\nstate\n");
    let allRead = false;
    const ended = second.then(() => assert.ok(allRead, "the game's run ended before it had read every kind"));
    await Promise.race([done, ended]);
    allRead = true;
    const { code, signal, states } = await second;
    assert.deepEqual([code, signal], [0, null]);
    assert.equal(states.length, 2);
    for (const state of states) assert.equal(Lost(had, state), "");
    const growth = du(data) - before;
    assert.ok(growth < kMostGrowth, `the data folder grew by ${growth} bytes`);
    const { pushed, read, dropped } = relay.state;
    const kinds = read.length + dropped.length;
    console.log(`${pushed} worst cases of ${kinds} kinds held; the data folder grew by ${growth} bytes`);
    if (dropped.length > 0) console.log(`the game dropped the link and came back at ${dropped.join(", ")}`);
    process.exit(0);
}

main();
