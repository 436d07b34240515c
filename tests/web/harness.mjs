// What the web tests and the web benchmark share: a local server for the built page (and the
// game's input scripts), Debian's Chromium through puppeteer-core, and the page's own hooks.
import { spawn } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repo = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const webDir = process.env.SF_WEB_DIR || join(repo, 'build', 'web');
const scriptsDir = join(repo, 'tests', 'scripts');

// Serves a build (build/web unless another folder is given) at / and the input scripts at
// /scripts/ (and any other folders at the prefixes `mounts` names), on 127.0.0.1 only, through
// the game's own server script: the files compressed and with the cache lifetimes a web site
// gives them.
export async function serve(dir = webDir, mounts = {}) {
  const folders = { '/scripts/': scriptsDir, ...mounts };
  const args = Object.entries(folders).flatMap(([prefix, folder]) => ['--mount', `${prefix}=${folder}`]);
  const server = spawn('python3', [join(repo, 'scripts', 'web', 'serve.py'), '--port', '0', '--quiet', ...args, dir],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((ok, fail) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) ok(out.split('\n')[0].trim());
    });
    server.on('exit', (code) => fail(new Error(`the server stopped (${code})`)));
  });
  const stopped = new Promise((ok) => server.on('exit', ok));
  return { url, close: () => { server.kill(); return stopped; } };
}

// The build's files by their plain names (steelfront.wasm for steelfront.0123456789ab.wasm).
export function builtFile(name, dir = webDir) {
  const [stem, ext] = name.split('.');
  const found = readdirSync(dir).find((f) => new RegExp(`^${stem}\\.[0-9a-f]{12}\\.${ext}$`).test(f));
  if (!found) throw new Error(`no ${name} in ${dir}`);
  return join(dir, found);
}

// Headless Chromium drawing WebGL on SwiftShader; without the sandbox only when run as root,
// where Chromium refuses to start with it.
export function launch() {
  const args = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: { width: 1280, height: 720, hasTouch: true },
  });
}

// Opens the game with the page's address arguments (seed, frames, script, dump) and waits until
// it has started; page errors are kept on the page for the checks.
export async function openGame(page, base, query = '') {
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(base + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.steelfront && (window.steelfront.started || window.steelfront.error),
                             { timeout: 60000 });
  const error = await page.evaluate(() => window.steelfront.error);
  if (error) throw new Error('the game did not start: ' + error);
}

// Waits until the game has run the frames its address asked for, and its saves are copied out.
export async function waitFinished(page, timeout = 60000) {
  await page.waitForFunction(() => window.steelfront.finished && !window.steelfront.savesPending, { timeout });
  return page.evaluate(() => window.steelfront.finalDump);
}

export const dump = (page) => page.evaluate(() => window.steelfront.dump());
// Waits until the game has run `frames` more logic frames (30 to a second of play), however
// slowly the machine draws them.
export async function waitFrames(page, frames, timeout = 60000) {
  const from = (await dump(page)).frame;
  await page.waitForFunction((f) => window.steelfront.dump().frame >= f, { timeout, polling: 50 }, from + frames);
  return dump(page);
}
// Waits for `count` of the browser's animation frames: each would run the game if it were
// running.
export const waitBrowserFrames = (page, count) => page.evaluate((n) => new Promise((ok) => {
  const next = () => { if (--n <= 0) ok(); else requestAnimationFrame(next); };
  requestAnimationFrame(next);
}), count);
export const waitForScene = (page, scene, timeout = 20000) =>
  page.waitForFunction((s) => window.steelfront.dump().scene === s, { timeout, polling: 100 }, scene);
