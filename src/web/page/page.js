// The page's entry: a run the address asks for (?keys=URL&fast=1, or
// ?trace=URL&verify=1), else the launcher.
import { inputFile, runKeyScript, startCore, verifyTrace } from './core.js';

const query = new URLSearchParams(location.search);
const summary = document.getElementById('summary');

async function headlessRun(core) {
  if (query.has('keys')) {
    const keys = await inputFile(core, query.get('keys'), 'keys');
    const started = performance.now();
    summary.textContent = runKeyScript(core, keys);
    summary.dataset.ms = String(Math.round(performance.now() - started));
    return true;
  }
  if (query.has('trace') && query.get('verify') === '1') {
    const trace = await inputFile(core, query.get('trace'), 'trace');
    summary.textContent = verifyTrace(core, trace);
    return true;
  }
  return false;
}

async function main() {
  try {
    const core = await startCore();
    document.getElementById('loading').hidden = true;
    await headlessRun(core);
  } catch (failure) {
    summary.textContent = String(failure.message || failure);
  }
}

main();
