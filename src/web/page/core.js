// The game core in the page: loads tessara.wasm with the page's side of the
// core's ports (`web`), puts the game's data files into its file system
// (under /game) and the player's files under /save, kept in IndexedDB. The
// headless runs have a core of their own (tessara-runs.wasm) that never waits.
export const dataDir = '/game';
export const saveDir = '/save';

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// A file the list names but the server does not have stays missing: the
// core reports it with its own message when it opens it.
async function loadDataFiles(core) {
  core.FS.mkdirTree(dataDir);
  const names = JSON.parse(new TextDecoder().decode(await fetchBytes('data/files.json')));
  await Promise.all(names.map(async (name) => {
    try {
      core.FS.writeFile(`${dataDir}/${name}`, await fetchBytes(`data/${encodeURIComponent(name)}`));
    } catch (missing) {
      console.warn(`missing data file ${name}`);
    }
  }));
}

// Stores still on their way to IndexedDB; the page's root says "saving" until
// the last one is in, so a reload (or a test) can wait for the player's files.
let pendingSaves = 0;

function syncSaves(core, populate) {
  pendingSaves += 1;
  document.documentElement.dataset.storage = 'saving';
  return new Promise((resolve) => core.FS.syncfs(populate, (error) => {
    if (error) console.warn(`IndexedDB: ${error}`);
    pendingSaves -= 1;
    if (pendingSaves === 0) document.documentElement.dataset.storage = 'saved';
    resolve();
  }));
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} cannot be loaded`));
    document.head.append(script);
  });
}

export async function startRunsCore() {
  await loadScript('tessara-runs.js');
  // eslint-disable-next-line no-undef
  const core = await createTessaraRuns();
  await loadDataFiles(core);
  return core;
}

export async function startCore(web) {
  await loadScript('tessara.js');
  // eslint-disable-next-line no-undef
  const core = await createTessara({ web });
  core.FS.mkdirTree(saveDir);
  core.FS.mount(core.FS.filesystems.IDBFS, {}, saveDir);
  await Promise.all([loadDataFiles(core), syncSaves(core, true)]);
  core.saveToStorage = () => syncSaves(core, false);
  return core;
}

// Writes the bytes at `url` into the core's file system and returns the path.
export async function inputFile(core, url, name) {
  core.FS.mkdirTree('/input');
  const path = `/input/${name}`;
  core.FS.writeFile(path, await fetchBytes(url));
  return path;
}

export function runKeyScript(core, keysPath) {
  return core.ccall('tessara_run_keys', 'string', ['string', 'string'], [dataDir, keysPath]);
}

export function verifyTrace(core, tracePath) {
  return core.ccall('tessara_verify_trace', 'string', ['string', 'string'], [dataDir, tracePath]);
}

// A call into the core that may wait (a play, a message box); the player's
// files are stored once it is over.
export async function coreCall(core, name, types = [], args = []) {
  const result = await core.ccall(name, 'number', types, args, { async: true });
  await core.saveToStorage();
  return result;
}
