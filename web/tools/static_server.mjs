// A static server for the hosted site on a free loopback port, for the tests and the figures. It
// serves the site the way the README asks a host to: compressed (Brotli or gzip, as the browser
// accepts) and with cache headers, the page, its manifest and its service worker revalidated at
// every visit, the files whose names carry their content's hash kept for a year.
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.xml': 'application/opensearchdescription+xml' };
// What compresses: everything but the PNG pictures, which are compressed already.
const kCompressible = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest', '.xml']);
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

// Sends `body` at the network's pace: every chunk of every response waits for its turn on one
// shared line of `rate` bytes a second.
function pacedSender(rate) {
  const kChunk = 4096;
  let lineFreeAt = 0;
  return (response, body) => {
    let offset = 0;
    const next = () => {
      if (offset >= body.length) { response.end(); return; }
      const chunk = body.subarray(offset, offset + kChunk);
      offset += chunk.length;
      const start = Math.max(Date.now(), lineFreeAt);
      lineFreeAt = start + (chunk.length / rate) * 1000;
      setTimeout(() => { response.write(chunk); next(); }, lineFreeAt - Date.now());
    };
    next();
  };
}

// The hosted site from a static server of our own on a free loopback port. With `network`
// ({ roundTrip: ms, rate: bytes a second }) it plays a slow network itself, the same for every
// browser: each response starts a round trip after its request and shares one line's rate.
// With `held` (a pattern of paths), those responses wait until `server.release()`: the tests
// see the page as it stands while a file is still on its way, however fast the machine.
export function serveSite(root, network = null, held = null) {
  // Compressed before the first request, as a host keeps its files compressed: Brotli at its
  // best takes a while, which would hold every other response back.
  for (const name of readdirSync(root)) {
    const bytes = readFileSync(join(root, name));
    for (const accepted of ['br', 'gzip']) encode(join(root, name), bytes, accepted);
  }
  const requests = [];
  const sent = [];
  const paced = network ? pacedSender(network.rate) : null;
  let release;
  const released = held ? new Promise((done) => { release = done; }) : Promise.resolve();
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const arrived = Date.now();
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
    sent.push({ path, arrived, bytes: body.length });
    const send = () => {
      response.writeHead(200, headers);
      if (request.method === 'HEAD') response.end();
      else if (paced) paced(response, body);
      else response.end(body);
    };
    if (network) setTimeout(send, network.roundTrip);
    else if (held?.test(path)) released.then(send);
    else send();
  });
  // Stopping must also end the browser's kept-alive connections.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  // Every path asked for, in order: what the browsers fetched over the network; and each
  // response's body as sent, compressed, with the moment its request arrived.
  server.requests = requests;
  server.release = () => release?.();
  server.sent = sent;
  server.stopNow = () => new Promise((done) => {
    server.close(done);
    for (const socket of sockets) socket.destroy();
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}
