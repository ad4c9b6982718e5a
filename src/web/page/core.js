// The game core in the page: loads tessara.wasm and the game's data files
// into the core's file system (under /game), and answers the runs the page asks for.
const dataDir = '/game';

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

export async function startCore() {
  // eslint-disable-next-line no-undef
  const core = await createTessara();
  await loadDataFiles(core);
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
