// Debian's Chromium, headless, for the tests; CHROMIUM names another one.
import puppeteer from 'puppeteer-core';

export function launchBrowser() {
  return puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
}

// Chinese, as the desktop driver's locale: decimal separator ".".
export async function useChineseLocale(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale: 'zh-CN' });
}
