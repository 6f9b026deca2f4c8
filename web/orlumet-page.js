// The page around the game: the loading bar, the saves in the browser's storage, sound after
// the first tap, and the phone's back gesture as the game's back key.
"use strict";

(function () {
  const DATA_DIR = "/save";
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const statusText = document.getElementById("status");
  const params = new URLSearchParams(location.search);

  // The data folder lives in IndexedDB; the game asks for a copy after each save. One copy runs
  // at a time; a request during a copy makes one more afterwards.
  let persisting = false;
  let persistAgain = false;
  function persistFiles() {
    if (persisting) {
      persistAgain = true;
      return;
    }
    persisting = true;
    FS.syncfs(false, (error) => {
      persisting = false;
      if (error) console.warn("Storage:: persistFiles - " + error);
      else Module.persistedCount = (Module.persistedCount || 0) + 1;
      if (persistAgain) {
        persistAgain = false;
        persistFiles();
      }
    });
  }

  function mountSaves() {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    Module.addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) console.warn("Storage:: mountSaves - " + error);
      Module.removeRunDependency("saves");
    });
    // The browser keeps the storage when space runs short, where it lets us ask.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + "%";
    else if (text) statusText.textContent = text;
  }

  // Browsers start sound only after a gesture: SDL hands its audio context here when it opens
  // it, and the first tap or key resumes it (the toolchain's own helper came after its version).
  window.autoResumeAudioContext = (context) => {
    const resume = () => {
      if (context.state === "suspended") context.resume();
    };
    for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, resume, true);
  };

  // The phone's back gesture goes back in the page's history: one step is kept in hand and
  // turned into the back key each time.
  function pressBackKey() {
    for (const type of ["keydown", "keyup"]) {
      const event = new KeyboardEvent(type, { key: "Escape", code: "Escape", bubbles: true });
      // SDL reads the legacy key code, which a made event cannot be given otherwise.
      for (const name of ["keyCode", "which"]) Object.defineProperty(event, name, { get: () => 27 });
      window.dispatchEvent(event);
    }
  }
  history.pushState({ orlumet: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ orlumet: true }, "");
    pressBackKey();
  });

  window.Module = {
    canvas,
    arguments: ["--data-dir", DATA_DIR, "--res-dir", "/res"],
    preRun: [
      () => {
        mountSaves();
        // The canvas is the game's only window; a renderer may be chosen by hand (?renderer=opengles2).
        ENV.SDL_VIDEODRIVER = "emscripten";
        if (params.get("renderer")) ENV.SDL_RENDER_DRIVER = params.get("renderer");
        if (params.get("lang")) Module.arguments.push("--lang", params.get("lang"));
        if (params.get("seed")) Module.arguments.push("--seed", params.get("seed"));
        if (params.has("test-mode")) Module.arguments.push("--test-mode");
        if (params.has("event-story")) Module.arguments.push("--event-story");
      },
    ],
    persistFiles,
    setStatus,
    monitorRunDependencies(left) {
      if (left === 0) loading.style.display = "none";
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort(what) {
      loading.style.display = "";
      loading.classList.add("failed");
      statusText.textContent = "The game stopped: " + what;
    },
  };
  canvas.addEventListener("pointerdown", () => canvas.focus());
})();
