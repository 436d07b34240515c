// Lighthouse's mobile audit of the web build (its default: a mid-range phone on a slow 4G link,
// the processor slowed four times), served as scripts/web/serve.py serves it, in Debian's
// Chromium. By hand, not in CI:
//   (cd bench/web/lighthouse && npm ci) && node bench/web/lighthouse/run.mjs [--runs N]
// It prints each category's score and, for all but performance, every audit that is not met.
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { serve } from '../../../tests/web/harness.mjs';

const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 1;
const goals = { performance: 0.9, accessibility: 0.95, 'best-practices': 1, seo: 0.9 };
const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
                 'cumulative-layout-shift', 'interactive'];

const server = await serve();
const flags = ['--headless=new', '--enable-unsafe-swiftshader', '--mute-audio'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROMIUM || '/usr/bin/chromium', chromeFlags: flags });
try {
  for (let run = 1; run <= runs; ++run) {
    const result = await lighthouse(server.url, {
      port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: Object.keys(goals),
    });
    const { categories, audits } = result.lhr;
    console.log(`run ${run}:`);
    for (const [id, goal] of Object.entries(goals)) {
      const score = categories[id].score;
      console.log(`  ${categories[id].title.padEnd(15)} ${score.toFixed(2)} (goal ${goal}): ${score >= goal ? 'met' : 'NOT MET'}`);
    }
    console.log('  ' + metrics.map((m) => `${audits[m].title} ${audits[m].displayValue}`).join(', '));
    for (const id of Object.keys(goals).filter((c) => c !== 'performance')) {
      for (const ref of categories[id].auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`  ${id}: ${audit.id}: ${audit.title}`);
        }
      }
    }
  }
} finally {
  await chrome.kill();
  await server.close();
}
