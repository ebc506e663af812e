// Writes the web edition from the page's sources and the core's WebAssembly module:
//   OUT/hengdubao.html  one self-contained file: styles, script, module and icon inline, with a
//                       Content-Security-Policy that allows only those, by hash;
//   OUT/site/           the same page as separate files, with a manifest and a service worker.
// Usage: node bundle.mjs PAGE_DIR CORE_DIR ICON_DIR OUT
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageDir, coreDir, iconDir, out] = process.argv.slice(2);
const read = (dir, name) => readFileSync(join(dir, name), 'utf8');
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The page's modules in the order their imports need them; main.js starts the page.
const modules = ['core.js', 'locale.js', 'build_page.js', 'shortened.js', 'fields.js', 'dialogs.js', 'date_span.js', 'main.js'];
const template = read(pageDir, 'index.html');
const style = read(pageDir, 'style.css');
const favicon = readFileSync(join(iconDir, 'hengdubao.svg'));

// The pictures the page shows, by name; {{NAME}} in the template is where each one goes. Vector
// pictures, so that they stay sharp however the page is scaled.
const pictures = ['about.svg', 'program-picture.svg'];

// Pictures first, in the template alone: the parts (the script) must stay as they are hashed.
function fill(html, parts, pictureSource) {
  const withPictures = html.replace(/\{\{([^}]+)\}\}/g, (_, name) => pictureSource(name));
  return Object.entries(parts).reduce((page, [name, text]) => page.replace(`<!--${name}-->`, () => text), withPictures);
}

const dataUri = (name) => `data:image/svg+xml;base64,${readFileSync(join(iconDir, name)).toString('base64')}`;

// One script from the modules: their imports resolved by concatenation, their exports plain.
function singleScript() {
  const strip = (source) => source
    .split('\n')
    .filter((line) => !/^import\s/.test(line) && !/^export\s+(default\s+\w+|\{[^}]*\});?\s*$/.test(line))
    .map((line) => line.replace(/^export\s+/, ''))
    .join('\n');
  const core = strip(read(coreDir, 'hengdubao-core.js'));
  return [core, ...modules.map((name) => strip(read(pageDir, name)))].join('\n');
}

function writeSingleFile() {
  const script = `\n${singleScript()}\n`;
  const styleText = `\n${style}\n`;
  const wasm = readFileSync(join(coreDir, 'hengdubao-core.wasm')).toString('base64');
  const csp = ["default-src 'none'", `script-src ${sha256(script)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(styleText)}`, 'img-src data:', "base-uri 'none'", "form-action 'none'"].join('; ');
  const html = fill(template, {
    CSP: `<meta http-equiv="Content-Security-Policy" content="${csp}">`,
    STYLE: `<style>${styleText}</style>`,
    HEAD: `<link rel="icon" href="data:image/svg+xml;base64,${favicon.toString('base64')}">`,
    SCRIPT: `<script type="application/octet-stream" id="core-wasm">${wasm}</script>\n` +
      `<script type="module">${script}</script>`,
  }, dataUri);
  writeFileSync(join(out, 'hengdubao.html'), html);
}

function writeSite() {
  const site = join(out, 'site');
  mkdirSync(site, { recursive: true });
  const files = ['index.html', 'style.css', 'hengdubao-core.js', 'hengdubao-core.wasm',
    'register_worker.js', ...modules, 'manifest.webmanifest', 'hengdubao.svg', 'hengdubao-256.png', ...pictures];
  for (const name of [...modules, 'style.css', 'register_worker.js']) copyFileSync(join(pageDir, name), join(site, name));
  for (const name of ['hengdubao-core.js', 'hengdubao-core.wasm']) copyFileSync(join(coreDir, name), join(site, name));
  for (const name of ['hengdubao.svg', 'hengdubao-256.png', ...pictures]) copyFileSync(join(iconDir, name), join(site, name));
  writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify({
    name: '衡度宝', short_name: '衡度宝', lang: 'zh-CN', start_url: './', scope: './',
    display: 'standalone', background_color: '#f0f0f0', theme_color: '#f0f0f0',
    icons: [
      { src: 'hengdubao.svg', sizes: 'any', type: 'image/svg+xml' },
      { src: 'hengdubao-256.png', sizes: '256x256', type: 'image/png' },
    ],
  }, null, 2));
  const csp = ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
    "img-src 'self'", "manifest-src 'self'", "worker-src 'self'", "connect-src 'self'",
    "base-uri 'none'", "form-action 'none'"].join('; ');
  writeFileSync(join(site, 'index.html'), fill(template, {
    CSP: `<meta http-equiv="Content-Security-Policy" content="${csp}">`,
    STYLE: '<link rel="stylesheet" href="style.css">',
    HEAD: '<link rel="icon" href="hengdubao.svg">\n<link rel="manifest" href="manifest.webmanifest">',
    SCRIPT: '<script type="module" src="main.js"></script>\n<script src="register_worker.js"></script>',
  }, (name) => name));
  // The cache's name changes with the files, so a new build replaces the old cache.
  const version = createHash('sha256');
  for (const name of files) version.update(readFileSync(join(site, name)));
  const worker = read(pageDir, 'sw.js')
    .replace('__CACHE__', `hengdubao-${version.digest('hex').slice(0, 12)}`)
    .replace('__FILES__', JSON.stringify(['./', ...files]));
  writeFileSync(join(site, 'sw.js'), worker);
}

mkdirSync(out, { recursive: true });
writeSingleFile();
writeSite();
