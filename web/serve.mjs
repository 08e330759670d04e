// The web server of the browser build: serves the site on loopback as a
// normal web server would, with gzip (the FILE.gz copies make-site.py wrote)
// for browsers that take it, files with a hash in their name cached for good,
// the page itself revalidated on every visit. It notes every request (name,
// status, bytes sent) for the tests and the measurements, and can hold back
// chosen files to play a slow network.
//   node web/serve.mjs SITE_DIR [PORT]      (prints each request)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream', '.mp3': 'audio/mpeg', '.json': 'application/json',
};
// veltrane.0123456789ab.js, music/0123456789ab.mp3: the name changes with the content.
const VERSIONED = /(^|[./])[0-9a-f]{12}\.[a-z0-9]+$/;

// Serves dir on 127.0.0.1 (port 0: a free one). Options: hold(name) gives the
// milliseconds to wait before answering a request for name (default none);
// gzip false sends every file as it is; log(entry) is called after each answer.
export async function serve(dir, { port = 0, hold = () => 0, gzip = true, log = () => {} } = {}) {
  const root = path.resolve(dir);
  const requests = [];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, name);
    // chunks: [when, bytes] of each piece of the body sent.
    const entry = { name, status: 404, bytes: 0, encoding: null, at: Date.now(), chunks: [], done: false };
    requests.push(entry);
    const finish = () => {
      entry.done = true;
      log(entry);
    };
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      finish();
      return;
    }
    const answer = () => {
      const stat = fs.statSync(file);
      const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': VERSIONED.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
        ETag: tag,
        Vary: 'Accept-Encoding',
      };
      if (req.headers['if-none-match'] === tag) {
        entry.status = 304;
        res.writeHead(304, headers);
        res.end();
        finish();
        return;
      }
      let body = file;
      if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz')) {
        body = file + '.gz';
        headers['Content-Encoding'] = entry.encoding = 'gzip';
      }
      headers['Content-Length'] = fs.statSync(body).size;
      entry.status = 200;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        finish();
        return;
      }
      const stream = fs.createReadStream(body);
      stream.on('data', (chunk) => {
        entry.bytes += chunk.length;
        entry.chunks.push([Date.now(), chunk.length]);
      });
      stream.on('end', finish);
      stream.pipe(res);
    };
    const wait = hold(name);
    if (wait > 0) setTimeout(answer, wait);
    else answer();
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    // Bytes of the bodies sent until the moment when (ms since 1970), and how many requests had started.
    sentUntil: (when) => ({
      bytes: requests.reduce((n, e) => n + e.chunks.reduce((m, [t, b]) => m + (t <= when ? b : 0), 0), 0),
      requests: requests.filter((e) => e.at <= when).length,
    }),
    close: () => new Promise((resolve) => {
      server.closeAllConnections?.();
      server.close(resolve);
    }),
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port = '8000'] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const s = await serve(dir, {
    port: Number(port),
    log: (e) => console.log(`${e.status} ${e.name} ${e.bytes} bytes${e.encoding ? ' ' + e.encoding : ''}`),
  });
  console.log(`web: serving ${path.resolve(dir)} on ${s.url} (Ctrl-C stops)`);
}
