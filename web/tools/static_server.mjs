// A static server for the hosted site on a free loopback port, for the tests and the figures. It
// serves the site the way the README asks a host to: compressed (Brotli or gzip, as the browser
// accepts) and with cache headers, the page, its manifest and its service worker revalidated at
// every visit, the files whose names carry their content's hash kept for a year.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };
// What compresses: everything but the PNG pictures, which are compressed already.
const kCompressible = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest']);
// "name.0123456789ab.ext": a name that changes whenever the content does.
const kHashedName = /\.[0-9a-f]{12}\.[a-z]+$/;

function cacheControl(path) {
  return kHashedName.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// The body as the browser accepts it, compressed once per file and kept.
const compressed = new Map();
function encode(file, bytes, accepted) {
  const encodings = accepted ?? '';
  const encoding = /\bbr\b/.test(encodings) ? 'br' : /\bgzip\b/.test(encodings) ? 'gzip' : null;
  if (!encoding || !kCompressible.has(extname(file))) return { body: bytes, encoding: null };
  const key = `${encoding}:${file}`;
  if (!compressed.has(key)) {
    compressed.set(key, encoding === 'br'
      ? brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
      : gzipSync(bytes, { level: 9 }));
  }
  return { body: compressed.get(key), encoding };
}

// The hosted site from a static server of our own on a free loopback port.
export function serveSite(root) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
    let bytes;
    try {
      bytes = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const { body, encoding } = encode(file, bytes, request.headers['accept-encoding']);
    const headers = {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': cacheControl(file),
      'Content-Length': body.length,
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  // Stopping must also end the browser's kept-alive connections.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  // Every path asked for, in order: what the browsers fetched over the network.
  server.requests = requests;
  server.stopNow = () => new Promise((done) => {
    server.close(done);
    for (const socket of sockets) socket.destroy();
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}
