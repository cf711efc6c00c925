// WebKit, the engine of Safari and of every iPad's browser, as Debian has it: WebKitGTK's
// MiniBrowser driven by WebKitWebDriver under Xvfb, through the W3C WebDriver protocol.
// launchWebKit() gives the part of puppeteer's Browser and Page that play.mjs uses, so
// that the same exercise runs here: navigation, scripts in the page, the viewport's
// screenshot, and WebDriver's own pointer and key actions (real input events).
import { execFileSync, spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { PNG } from "pngjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The keys play.mjs presses, as WebDriver names them.
const keys = { Enter: "\uE007", Backspace: "\uE003", End: "\uE010", ArrowLeft: "\uE012", ArrowRight: "\uE014" };

// Debian's MiniBrowser lives in the architecture's library folder.
const miniBrowser = () => execFileSync("dpkg", ["-L", "libwebkit2gtk-4.1-0"], { encoding: "utf8" })
    .split("\n").find((file) => file.endsWith("/MiniBrowser"));

// A free X display from Xvfb itself (it writes the number it took).
function startXvfb() {
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    return new Promise((resolve, reject) => {
        server.stdio[3].once("data", (data) => resolve({ server, display: `:${String(data).trim()}` }));
        server.once("exit", (code) => reject(new Error(`Xvfb exited (${code})`)));
    });
}

export async function launchWebKit() {
    const { server, display } = await startXvfb();
    const port = 40000 + Math.floor(Math.random() * 20000);
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env: { ...process.env, DISPLAY: display } });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, where, body) => {
        const reply = await fetch(base + where, { method, body: body && JSON.stringify(body) });
        const { value } = await reply.json();
        if (!reply.ok)
            throw new Error(`WebDriver ${where}: ${value?.error}: ${value?.message}`);
        return value;
    };
    const stop = () => { driver.kill(); server.kill(); };
    try {
        for (let k = 0; ; ++k) {
            const ready = await call("GET", "/status").then((s) => s.ready, () => false);
            if (ready)
                break;
            if (k > 100)
                throw new Error("WebKitWebDriver did not start");
            await sleep(100);
        }
        const { sessionId } = await call("POST", "/session", { capabilities: { alwaysMatch: {
            "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] } } } });
        const session = (method, where, body) => call(method, `/session/${sessionId}${where}`, body);
        await session("POST", "/window/rect", { width: 1280, height: 800 });
        return { newPage: async () => page(session), close: async () => {
            await session("DELETE", "").catch(() => {});
            stop();
        } };
    } catch (error) {
        stop();
        throw error;
    }
}

function page(session) {
    const actions = (type, id, list) => session("POST", "/actions", { actions: [{ type, id, ...(type === "pointer"
        ? { parameters: { pointerType: "mouse" } } : {}), actions: list }] });
    const keyActions = (value) => actions("key", "keyboard", [{ type: "keyDown", value }, { type: "keyUp", value }]);
    const viewport = async () => PNG.sync.read(Buffer.from(await session("GET", "/screenshot"), "base64"));
    return {
        // WebDriver classic reports no page errors; play.mjs's exercise only logs them.
        on() {},
        goto: (url) => session("POST", "/url", { url }),
        evaluate: (fn, ...args) => session("POST", "/execute/sync", {
            script: `return (${fn}).apply(null, arguments);`, args }),
        async screenshot({ clip, path } = {}) {
            const whole = await viewport();
            if (!clip) {
                writeFileSync(path, PNG.sync.write(whole));
                return;
            }
            const [x, y, width, height] = [clip.x, clip.y, clip.width, clip.height].map(Math.round);
            const part = new PNG({ width, height });
            PNG.bitblt(whole, part, x, y, width, height, 0, 0);
            return PNG.sync.write(part);
        },
        mouse: {
            click: (x, y) => actions("pointer", "mouse", [
                { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]),
        },
        keyboard: {
            type: (text) => [...text].reduce((done, c) => done.then(() => keyActions(c)), Promise.resolve()),
            press: (key) => keyActions(keys[key] ?? key),
        },
    };
}
