// What the web tests and the web benchmark share: a local server for the built page (and the
// game's input scripts), Debian's Chromium through puppeteer-core, and the page's own hooks.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repo = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const webDir = process.env.SF_WEB_DIR || join(repo, 'build', 'web');
const scriptsDir = join(repo, 'tests', 'scripts');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
};

// Serves build/web at / and the input scripts at /scripts/, on 127.0.0.1 only.
export async function serve() {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const [root, rest] = path.startsWith('/scripts/') ? [scriptsDir, path.slice(9)] : [webDir, path.slice(1) || 'index.html'];
    const file = normalize(join(root, rest));
    if (!file.startsWith(root + sep)) { res.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((ok) => server.close(ok)) };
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
