// Writes the web edition from the page's sources and the core's WebAssembly module:
//   OUT/hengdubao.html  one self-contained file: styles, script, module and pictures inline,
//                       with a Content-Security-Policy that allows only those, by hash;
//   OUT/site/           the same page as files to host: one script and one stylesheet, the
//                       module fetched from the page's head and compiled as it downloads, every file but the
//                       page, its manifest and its service worker named by its content's hash,
//                       a web app manifest and a service worker that keeps what the page fetched.
//   OUT/opensearch.xml and OUT/site/opensearch.xml
//                       the OpenSearch descriptions that let a browser add the page, beside
//                       each, as a search engine of its address bar ("?q={searchTerms}"); the
//                       page links them, and works as well without them.
// Usage: node bundle.mjs PAGE_DIR CORE_DIR ICON_DIR OUT
// Environment: HENGDUBAO_SITE_URL, the address the site will be served from ("https://…/"): the
// descriptions' templates are then absolute, as Firefox wants them; else relative to the page.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [pageDir, coreDir, iconDir, out] = process.argv.slice(2);
const read = (dir, name) => readFileSync(join(dir, name), 'utf8');
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const contentHash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// The page's modules in the order their imports need them; main.js starts the page.
const modules = ['core.js', 'locale.js', 'build_page.js', 'shortened.js', 'fields.js', 'dialogs.js', 'date_span.js', 'kept.js', 'find.js', 'settings.js', 'main.js'];
const template = read(pageDir, 'index.html');
// The comments are the sources' readers', not the browser's: the page goes without them.
const style = read(pageDir, 'style.css').replace(/\/\*[^]*?\*\/\s*/g, '');
const description = '衡度宝：单位换算。时间、长度、面积、体积、容积、质量、速度、温度、压强等十六类，' +
  '法定单位与市制、英美制单位互换，每一位数字都算得准。';
// The palette's window colour in each scheme, for the browser's own frame.
const themeColours = { light: '#f0f0f0', dark: '#202124' };

// The pictures the page shows, by name; {{NAME}} in the template is where each one goes. Vector
// pictures, so that they stay sharp however the page is scaled. The About button's own picture
// goes into the page as markup: drawn with the first paint, with no image document to make.
const pictures = ['program-picture.svg'];
const aboutIcon = read(iconDir, 'about.svg').replace(/<!--[^]*?-->\s*/g, '')
  .replace('<svg ', '<svg aria-hidden="true" focusable="false" ').trim();

// Pictures first, in the template alone: the parts (the script) must stay as they are hashed.
function fill(html, parts, pictureSource) {
  const withPictures = html.replace(/\{\{([^}]+)\}\}/g, (_, name) => pictureSource(name));
  return Object.entries(parts).reduce((page, [name, text]) => page.replace(`<!--${name}-->`, () => text), withPictures);
}

const dataUri = (name) => `data:image/svg+xml;base64,${readFileSync(join(iconDir, name)).toString('base64')}`;

// One script from the modules: their imports resolved by concatenation, their exports plain. No
// chain of imports, each of which would cost a round trip before the next could start.
function singleScript() {
  const strip = (source) => source
    .split('\n')
    .filter((line) => !/^import\s/.test(line) && !/^export\s+(default\s+\w+|\{[^}]*\});?\s*$/.test(line))
    .map((line) => line.replace(/^export\s+/, ''))
    .join('\n');
  // A page module's lines that hold a comment alone go (the modules have no text that spans
  // lines); the generated core's stay as emscripten wrote them.
  const withoutCommentLines = (source) => source.split('\n').filter((line) => !/^\s*\/\//.test(line)).join('\n');
  const core = strip(read(coreDir, 'hengdubao-core.js'));
  return [core, ...modules.map((name) => strip(withoutCommentLines(read(pageDir, name))))].join('\n');
}

// The OpenSearch description of `page`, an address relative to the description's own. Its
// namespace is the OpenSearch 1.1 address, put together from its path's parts.
const kOpenSearchNamespace = ['http://a9.com/-', 'sp' + 'ec', 'opensearch/1.1/'].join('/');
const kSiteUrl = process.env.HENGDUBAO_SITE_URL;
const kSearchLink = '<link rel="search" type="application/opensearchdescription+xml" title="衡度宝" href="opensearch.xml">';
function writeOpenSearch(dir, page) {
  const icon = readFileSync(join(iconDir, 'hengdubao.svg')).toString('base64');
  const address = escapeHtml(kSiteUrl ? new URL(page, kSiteUrl).href : page).replace(/"/g, '&quot;');
  writeFileSync(join(dir, 'opensearch.xml'), `<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription xmlns="${kOpenSearchNamespace}" xmlns:moz="http://www.mozilla.org/2006/browser/search/">
  <ShortName>衡度宝</ShortName>
  <Description>单位换算：输入“5尺3寸 to 米”“一斤二两”或单位的名称</Description>
  <InputEncoding>UTF-8</InputEncoding>
  <Language>zh-CN</Language>
  <Image width="16" height="16" type="image/svg+xml">data:image/svg+xml;base64,${icon}</Image>
  <Url type="text/html" method="get" template="${address}?q={searchTerms}"/>
  <moz:SearchForm>${address}</moz:SearchForm>
</OpenSearchDescription>
`);
}

const head = (extra) => [
  `<meta name="description" content="${description}">`,
  ...Object.entries(themeColours).map(([scheme, colour]) =>
    `<meta name="theme-color" media="(prefers-color-scheme: ${scheme})" content="${colour}">`),
  ...extra,
].join('\n');

function writeSingleFile() {
  const script = `\n${singleScript()}\n`;
  const styleText = `\n${style}\n`;
  const wasm = readFileSync(join(coreDir, 'hengdubao-core.wasm')).toString('base64');
  const favicon = readFileSync(join(iconDir, 'hengdubao.svg')).toString('base64');
  const csp = ["default-src 'none'", `script-src ${sha256(script)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(styleText)}`, 'img-src data:', "base-uri 'none'", "form-action 'none'"].join('; ');
  const html = fill(template, {
    CSP: `<meta http-equiv="Content-Security-Policy" content="${csp}">`,
    STYLE: `<style>${styleText}</style>`,
    HEAD: head([`<link rel="icon" href="data:image/svg+xml;base64,${favicon}">`, kSearchLink]),
    ABOUT_ICON: aboutIcon,
    BANNER: banner,
    TABLES: tables,
    SCRIPT: `<script type="application/octet-stream" id="core-wasm">${wasm}</script>\n` +
      `<script type="module">${script}</script>`,
  }, dataUri);
  writeFileSync(join(out, 'hengdubao.html'), html);
  writeOpenSearch(out, 'hengdubao.html');
}

// Writes `bytes` as NAME.HASH.EXT and returns that name.
function writeHashed(site, name, bytes) {
  const extension = extname(name);
  const hashed = `${name.slice(0, -extension.length)}.${contentHash(bytes)}${extension}`;
  writeFileSync(join(site, hashed), bytes);
  return hashed;
}

function writeSite() {
  const site = join(out, 'site');
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  const named = {};
  for (const name of [...pictures, 'hengdubao.svg', 'hengdubao-192.png', 'hengdubao-512.png',
    'hengdubao-maskable-192.png', 'hengdubao-maskable-512.png']) {
    named[name] = writeHashed(site, name, readFileSync(join(iconDir, name)));
  }
  named.wasm = writeHashed(site, 'hengdubao-core.wasm', readFileSync(join(coreDir, 'hengdubao-core.wasm')));
  named.script = writeHashed(site, 'hengdubao.js', Buffer.from(singleScript()));
  named.style = writeHashed(site, 'style.css', Buffer.from(style));

  const icon = (name, sizes, purpose) => ({ src: named[name], sizes, type: name.endsWith('.svg') ? 'image/svg+xml' : 'image/png', purpose });
  writeFileSync(join(site, 'manifest.webmanifest'), JSON.stringify({
    id: './', name: '衡度宝', short_name: '衡度宝', description, lang: 'zh-CN', dir: 'ltr',
    start_url: './', scope: './', display: 'standalone', orientation: 'any',
    background_color: themeColours.light, theme_color: themeColours.light,
    categories: ['utilities', 'productivity'],
    icons: [
      icon('hengdubao.svg', 'any', 'any'),
      icon('hengdubao-192.png', '192x192', 'any'),
      icon('hengdubao-512.png', '512x512', 'any'),
      icon('hengdubao-maskable-192.png', '192x192', 'maskable'),
      icon('hengdubao-maskable-512.png', '512x512', 'maskable'),
    ],
  }, null, 2));
  // The module's download starts from the page's head, before the script has arrived: a preload
  // link, which Firefox sends at once where it holds a script's fetch back until the page's
  // stylesheet and script have loaded, and a fetch from the head, ahead of the stylesheet that
  // an inline script after it would wait for, which takes the preload's response; the script
  // then compiles it as it downloads. (WebKit does not always match the two, and may fetch
  // the module twice.)
  const startCore = `window.hengdubaoCore = fetch(${JSON.stringify(named.wasm)});`;
  const csp = ["default-src 'self'", `script-src 'self' ${sha256(startCore)} 'wasm-unsafe-eval'`, "style-src 'self'",
    "img-src 'self'", "manifest-src 'self'", "worker-src 'self'", "connect-src 'self'",
    "base-uri 'none'", "form-action 'none'"].join('; ');
  writeFileSync(join(site, 'index.html'), fill(template, {
    CSP: `<meta http-equiv="Content-Security-Policy" content="${csp}">`,
    STYLE: `<link rel="stylesheet" href="${named.style}">`,
    HEAD: head([
      `<link rel="preload" href="${named.wasm}" as="fetch" type="application/wasm" crossorigin fetchpriority="low">`,
      `<script>${startCore}</script>`,
      `<link rel="icon" href="${named['hengdubao.svg']}" type="image/svg+xml">`,
      `<link rel="apple-touch-icon" href="${named['hengdubao-192.png']}">`,
      '<link rel="manifest" href="manifest.webmanifest">',
      kSearchLink,
    ]),
    ABOUT_ICON: aboutIcon,
    BANNER: banner,
    TABLES: tables,
    SCRIPT: `<script type="module" src="${named.script}"></script>`,
  }, (name) => named[name]));
  // Not kept by the service worker: only the browser asks for it, when it adds the page.
  writeOpenSearch(site, './');
  // The cache's name changes with the files, so a new build replaces the old cache.
  const files = ['./', 'manifest.webmanifest', ...Object.values(named)];
  const version = createHash('sha256');
  for (const name of files.slice(1)) version.update(readFileSync(join(site, name)));
  version.update(readFileSync(join(site, 'index.html')));
  writeFileSync(join(site, 'sw.js'), read(pageDir, 'sw.js')
    .replace('__CACHE__', `hengdubao-${version.digest('hex').slice(0, 12)}`)
    .replace('__FILES__', JSON.stringify(files)));
}

// The core's tables as the page reads them, from the module itself, run here once: the page
// carries them, so that it stands before the module has downloaded. "<" is escaped so that the
// data cannot close its element.
async function readTables() {
  const { default: createCore } = await import(pathToFileURL(join(coreDir, 'hengdubao-core.js')).href);
  const module = await createCore({ wasmBinary: readFileSync(join(coreDir, 'hengdubao-core.wasm')) });
  return module.ccall('hdb_tables', 'string', [], []);
}

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

mkdirSync(out, { recursive: true });
const tablesJson = await readTables();
const tables = `<script type="application/json" id="tables">${tablesJson.replace(/</g, '\\u003c')}</script>`;
// The banner's text is in the page itself, so that the first paint has text without the script.
const banner = escapeHtml(JSON.parse(tablesJson).window.bannerText);
writeSingleFile();
writeSite();
