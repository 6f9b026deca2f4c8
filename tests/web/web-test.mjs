// The browser build played in Debian's Chromium, headless, over the DevTools protocol: the title
// draws as the desktop build draws it, a tap starts the opening, the interview leads into the
// office, the save survives a reload, the back key asks whether to leave, and the settings carry
// the cloud save out as a file and back in, refusing a damaged one.
//   node web-test.mjs SITE_DIR TITLE_PNG [--shots DIR] [--measure]
// TITLE_PNG is the desktop build's headless picture of the title (720 x 1280).
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

const [site, titlePng, ...rest] = process.argv.slice(2);
const shots = rest.includes("--shots") ? rest[rest.indexOf("--shots") + 1] : "";
const measure = rest.includes("--measure");
if (!site || !titlePng) {
  console.error("usage: node web-test.mjs SITE_DIR TITLE_PNG [--shots DIR] [--measure]");
  process.exit(2);
}

const TITLE = 0, OPENING = 1, LOADING = 2, OFFICE = 3;
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json" };

// The site as a web server would serve it: gzip where the browser takes it.
function serve() {
  const packed = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const file = url.pathname === "/__title.png" ? titlePng
      : path.join(site, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ""));
    fs.readFile(file.endsWith("/") ? file + "index.html" : file, (error, body) => {
      if (error) {
        res.writeHead(404).end();
        return;
      }
      const type = TYPES[path.extname(file)] || "application/octet-stream";
      const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
      if (/gzip/.test(req.headers["accept-encoding"] || "") && type !== "image/png") {
        if (!packed.has(file)) packed.set(file, zlib.gzipSync(body, { level: 9 }));
        body = packed.get(file);
        headers["Content-Encoding"] = "gzip";
      }
      res.writeHead(200, headers).end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const server = await serve();
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "orlumet-web-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"],
});

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

const page = await browser.newPage();
const log = [];
page.on("console", (m) => log.push(m.text()));
page.on("pageerror", (e) => log.push("page error: " + e.message));
let transferred = 0;
const cdp = await page.createCDPSession();
await cdp.send("Network.enable");
cdp.on("Network.loadingFinished", (e) => (transferred += e.encodedDataLength));

const probe = {
  scene: () => page.evaluate(() => (window.Module && Module.calledRun ? Module._orlumet_probe_scene() : -1)),
  label: (p) => page.evaluate((p) => Module.UTF8ToString(Module.ccall("orlumet_probe_label", "number",
    ["string"], [p])), p),
  tapPoint: (p) => page.evaluate((p) => Module.UTF8ToString(Module.ccall("orlumet_probe_tap_point", "number",
    ["string"], [p])), p),
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function until(what, test, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100))
    if (await test()) return true;
  check(false, what + ` (within ${seconds} s)`);
  return false;
}
const sceneIs = (n) => async () => (await probe.scene()) === n;
// Taps an object as a finger would, where the game says it is.
async function tap(objectPath, seconds = 10) {
  let at = "";
  if (!(await until("shown: " + objectPath, async () => (at = await probe.tapPoint(objectPath)) !== "", seconds)))
    return false;
  const [x, y] = at.split(" ").map(Number);
  await page.touchscreen.tap(x, y);
  return true;
}
const shot = async (name) => shots && page.screenshot({ path: path.join(shots, name + ".png") });

async function open(width, height, query = "") {
  await page.setViewport({ width, height, hasTouch: true, isMobile: width < 600 });
  await page.goto(`${origin}/index.html${query}`);
  return until("the title runs", sceneIs(TITLE), 60);
}

// How far the canvas is from the desktop's picture of the same frame: the share of pixels that
// differ clearly in any channel, both pictures made smaller alike.
async function titleDifference() {
  return page.evaluate(async () => {
    const reference = new Image();
    reference.src = "/__title.png";
    await reference.decode();
    const game = document.getElementById("canvas");
    // At an eighth of the size, so that a cloud a few pixels further on counts for little.
    const w = reference.width >> 3, h = reference.height >> 3;
    const draw = (source) => {
      const c = new OffscreenCanvas(w, h).getContext("2d");
      c.imageSmoothingQuality = "high";
      c.drawImage(source, 0, 0, w, h);
      return c.getImageData(0, 0, w, h).data;
    };
    const a = draw(reference), b = draw(game);
    let differ = 0, lit = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (b[i] + b[i + 1] + b[i + 2] > 30) lit++;
      if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) > 48) differ++;
    }
    return { differ: differ / (w * h), lit: lit / (w * h) };
  });
}

// The settings' export downloads the cloud entry; its import takes that file back (the device is
// already as far: the cloud load's own notice) and refuses one byte changed, the career unchanged.
// The notices are matched in either language: the page follows the browser's.
async function carryTheSave() {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "orlumet-downloads-"));
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  const setting = "UI Root/Popup/SettingPopup(Clone)/";
  const message = "UI Root/Popup/CommonPopup(Clone)/";
  const career = async () => (await probe.label("UI Root/UITop(Clone)/moneyLabel")) + " "
    + (await probe.label("UI Root/UITop(Clone)/gradeLabel"));
  const before = await career();
  if (!(await tap("UI Root/UITop(Clone)/btnSetting"))) return;
  // The first visit shows the settings' tutorial over them.
  const tutorialClose = "UI Root/Popup/TutorialPopup(Clone)/btnClose";
  const ready = async () => {
    if (await probe.tapPoint(tutorialClose)) await tap(tutorialClose);
    return (await probe.tapPoint(setting + "btnExportSave")) !== "";
  };
  if (!(await until("the settings open", ready, 10)) || !(await tap(setting + "btnExportSave"))) return;
  check(!(await probe.tapPoint(setting + "btnWindowScale")), "the browser's settings have no window scale");
  const file = path.join(downloads, "TessalineSaveData.kv");
  if (!(await until("the export downloads the cloud entry", () => fs.existsSync(file), 10))) return;
  await sleep(300);
  const entry = fs.readFileSync(file);
  check(/^KV1 \d+ [0-9a-f]{64}\n/.test(entry.toString("latin1")), "the export is a cloud folder's entry");
  async function importFile(bytes, notice, what) {
    const picked = path.join(downloads, "picked.kv");
    fs.writeFileSync(picked, bytes);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), tap(setting + "btnImportSave")]);
    await chooser.accept([picked]);
    check(await until(what, async () => notice.test(await probe.label(message + "descOne/desc")), 10), what);
    await tap(message + "btnOne/btnOk");
    await sleep(500);
  }
  await importFile(entry, /already playing the latest save|이미 최신 데이터로/, "the exported file imports (the device is as far)");
  const damaged = Buffer.from(entry);
  damaged[damaged.length >> 1] ^= 1;
  await importFile(damaged, /Couldn't load the save|데이터를 불러오지 못했어요/, "a damaged file is refused with the load's notice");
  check((await career()) === before && (await probe.scene()) === OFFICE, "and the career is unchanged");
  await shot("settings-1280x800");
  fs.rmSync(downloads, { recursive: true, force: true });
}

// The test panel's event story: a coworker (or the avatar) asks it, a tap on the icon opens it.
async function eventStoryOpens() {
  // The back key closes the settings first.
  const button = "UI Root/KwTest(Clone)/btnEvent";
  const panelFree = async () => {
    if (await probe.tapPoint(button)) return true;
    await page.keyboard.press("Escape");
    await sleep(500);
    return false;
  };
  if (!(await until("the settings close", panelFree, 5)) || !(await tap(button))) return;
  const icons = ["UI Root/GameMain/Staff/MyCharacter(Clone)/eventSprite"];
  for (let grade = 1; grade <= 12; grade++)
    icons.push(`UI Root/GameMain/Staff/Character${String(grade).padStart(2, "0")}/eventSprite`);
  const story = "UI Root/Popup/EventStoryPopup(Clone)/btnOk";
  // The questioner walks up to the player: a tap where it was may miss.
  const opened = async () => {
    for (const icon of icons) {
      const at = await probe.tapPoint(icon);
      if (at) await page.touchscreen.tap(...at.split(" ").map(Number));
    }
    await sleep(200);
    return (await probe.tapPoint(story)) !== "";
  };
  check(await until("the story opens", opened, 10), "the panel's event story opens at a tap on its questioner");
  const { width, height } = page.viewport();
  await shot(`story-${width}x${height}`);
}

// A hidden page stands still (the game's rule for a lost focus) and saves into the browser's
// storage; shown again, it goes on.
async function hiddenPagePauses() {
  const time = () => page.evaluate(() => Module._orlumet_probe_time());
  const persisted = () => page.evaluate(() => Module.persistedCount || 0);
  const setHidden = (hidden) => page.evaluate(function (hidden) {
    Object.defineProperty(document, "hidden", { configurable: true, get: function () { return hidden; } });
    Object.defineProperty(document, "visibilityState", { configurable: true,
      get: function () { return hidden ? "hidden" : "visible"; } });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const saves = await persisted();
  await setHidden(true);
  const at = await time();
  check(await until("the save reaches the browser's storage", async () => (await persisted()) > saves, 5),
    "a hidden page saves into the browser's storage");
  await sleep(500);
  check((await time()) === at, "and stands still");
  await setHidden(false);
  check(await until("the page goes on", async () => (await time()) > at, 5), "shown again, it goes on");
}

try {
  // The title at the desktop's own frame size, to compare with its picture.
  if (await open(720, 1280, "?test-mode&seed=7")) {
    check(transferred > 0 && transferred < 10e6, `first visit transfers ${(transferred / 1e6).toFixed(2)} MB`);
    await sleep(4000);
    const title = await titleDifference();
    check(title.lit > 0.2, `the title draws (${(100 * title.lit).toFixed(0)} % of the canvas lit)`);
    // The same frame differs in a few edge pixels (0.01 % over twenty runs); a page that ticked at
    // half the rate (its clouds and buildings behind) differed by 5 %, any other screen by far more.
    check(title.differ < 0.005, `the title matches the desktop's (${(100 * title.differ).toFixed(2)} % of pixels differ)`);
  }

  // A phone: from the title through the interview into the office. The draws are seeded, so
  // that no chance event of the office comes between the checks and the keys.
  if (await open(390, 844, "?test-mode&seed=7")) {
    await sleep(3000);
    await shot("title-390x844");
    if (await tap("UI Root/btnStart") && (await until("a tap starts the opening", sceneIs(OPENING), 10))) {
      check(true, "a tap starts the opening");
      await tap("UI Root/KwTest(Clone)/btnPass 100");
      await sleep(2500);
      // Each tap hurries the story on; at its end a tap answers the interview.
      for (let i = 0; i < 60 && !(await probe.tapPoint("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk")); i++) {
        const at = await probe.tapPoint("UI Root/background");
        if (at) await page.touchscreen.tap(...at.split(" ").map(Number));
        await sleep(500);
      }
      if (await tap("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 15)) {
        check(await until("the loading scene follows", sceneIs(LOADING), 5), "the loading scene follows the interview");
        check(await until("the office follows", sceneIs(OFFICE), 15), "the office follows the interview");
        await sleep(2000);
        await shot("office-390x844");
        // Soon after the office opens (an idle intern is not kept for long): the phone's back
        // gesture (a step back in the page's history) and the back key each ask whether to leave;
        // "No" closes the question. A press while the last question still closes may go unheard, so
        // each gets three tries.
        const cancels = ["UI Root/GameExitPopup(Clone)/btnCancel", "UI Root/Popup/GameExitPopup(Clone)/btnCancel"];
        const exitQuestion = async () => {
          for (const cancel of cancels) if (await probe.tapPoint(cancel)) return cancel;
          return "";
        };
        async function asksToLeave(press) {
          for (let attempt = 0; attempt < 3; attempt++) {
            await press();
            for (let i = 0; i < 15; i++, await sleep(100)) {
              const cancel = await exitQuestion();
              if (cancel) {
                await tap(cancel);
                await sleep(1000);
                return true;
              }
            }
          }
          return false;
        }
        check(await asksToLeave(() => page.evaluate(() => history.back())), "the phone's back gesture opens the exit question");
        check(await asksToLeave(() => page.keyboard.press("Escape")), "the back key opens the exit question");
      }
    }
  }

  // The save is in the browser's storage: after a reload the title leads straight to the office.
  await until("the save reaches the browser's storage", () => page.evaluate(() => Module.persistedCount > 0), 10);
  await page.setViewport({ width: 1280, height: 800, hasTouch: true, isMobile: false });
  await page.reload();
  if (await until("the title runs after a reload", sceneIs(TITLE), 60)) {
    await sleep(3000);
    await shot("title-1280x800");
    await tap("UI Root/btnStart");
    check(await until("the saved career goes on", async () => [LOADING, OFFICE].includes(await probe.scene()), 10),
      "after a reload the saved career skips the opening");
    check(await until("the office again", sceneIs(OFFICE), 15), "and reaches the office");
    await sleep(1500);
    await shot("office-1280x800");
    await carryTheSave();
    await hiddenPagePauses();
    if (measure) {
      // Frame times in the office over ten seconds at the desktop's headless size: the work of a
      // frame (tick, draw, present) and the gaps between the browser's repaints.
      await page.setViewport({ width: 720, height: 1280, hasTouch: true, isMobile: false });
      await sleep(1000);
      const times = await page.evaluate(() => new Promise((resolve) => {
        const work = [], gaps = [];
        let start = 0, last = 0;
        Module.preMainLoop = () => {
          start = performance.now();
          if (last) gaps.push(start - last);
          last = start;
        };
        Module.postMainLoop = () => work.push(performance.now() - start);
        setTimeout(() => {
          Module.preMainLoop = Module.postMainLoop = undefined;
          resolve({ work, gaps });
        }, 10000);
      }));
      const describe = (list) => {
        list.sort((a, b) => a - b);
        const at = (q) => list[Math.min(list.length - 1, Math.floor(list.length * q))].toFixed(2);
        return `${list.length} frames, median ${at(0.5)} ms, 95th ${at(0.95)} ms, worst ${at(1)} ms`;
      };
      console.log(`frame work in the office: ${describe(times.work)}`);
      console.log(`gaps between repaints: ${describe(times.gaps)}`);
    }
    await eventStoryOpens();
  }

  check(!log.some((line) => /Audio:: LoadClip/.test(line)), "every sound and the music load");
} finally {
  if (failures) console.log(log.slice(-40).join("\n"));
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(failures ? `web test: ${failures} failed` : "web test: all passed");
process.exit(failures ? 1 : 0);
