// The reference Socket.IO client plays a short life against the lanehop-backend named on the command line:
// a first login, a save, a large level download, a restart of the server, and the save coming back.
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const { once } = require("node:events");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { io } = require("socket.io-client");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lanehop-reference-"));
let server;
process.on("exit", () => {
    server?.kill("SIGKILL");
    fs.rmSync(folder, { recursive: true, force: true });
});
setTimeout(() => assert.fail("an answer never came"), 60_000);

async function startServer(port) {
    const state = path.join(folder, "state.db");
    const options = ["--state", state, "--levels", folder, "--port", port, "--udp-port", 0, "--http-port", 0];
    server = spawn(process.argv[2], options, { stdio: ["ignore", "pipe", "inherit"] });
    const [line] = await once(server.stdout, "data");
    return /game (\d+)/.exec(line)[1];
}

async function main() {
    const bigLevel = "é0123456789".repeat(300_000);
    fs.writeFileSync(path.join(folder, "level 7.txt"), bigLevel);

    const port = await startServer(0);
    const options = { path: "/qm_lane_hop/", transports: ["websocket"], reconnectionDelay: 50 };
    const socket = io(`ws://127.0.0.1:${port}`, options);
    const next = (event) => new Promise((resolve) => socket.once(event, resolve));
    const ask = (event, message, answer) => (socket.emit(event, message), next(answer));
    const logIn = async () => {
        await ask("v_cs_init_session", { sessionId: "reference" }, "v_sc_init_session");
        const answers = Promise.all([next("sc_login"), next("sc_update_all_data")]);
        socket.emit("cs_login", { device_id: "reference-device" });
        const [login, { clientData }] = await answers;
        assert.equal(login.login_status, 0);
        return clientData;
    };

    await next("connect");
    const first = await logIn();
    assert.ok(first.userInfo.code > 0);
    const levelData = { currentLevel: 6, gold: 120, boosterFreeUsageTimeByName: { SortBooster: 1 } };
    await socket.emitWithAck("cs_update_level_data", { sequence: 4, levelData });

    const check = { last_version: 324, original_version: 324, max_level_get_from_server: 0 };
    const levels = await ask("cs_check_all_levels", check, "sc_update_all_levels");
    assert.ok(levels.levels_data[0].levelData === bigLevel, "the level arrived changed");

    const refusal = await new Promise((resolve) => socket.io.socket("/other").once("connect_error", resolve));
    assert.equal(refusal.message, "Invalid namespace");

    const reconnected = next("connect");
    server.kill("SIGTERM");
    assert.deepEqual(await once(server, "exit"), [0, null]);
    await startServer(port);
    await reconnected;
    const again = await logIn();
    assert.deepEqual([again.userInfo.code, again.sequence, again.levelData.gold], [first.userInfo.code, 4, 120]);
}

main().then(() => process.exit(0));
