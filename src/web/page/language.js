// The launcher page in Japanese or English: the English of every text is
// the launcher window's own translation (built into i18n_en.json).
let english = {};

export async function loadLanguage() {
  const response = await fetch('i18n_en.json');
  if (response.ok) english = await response.json();
}

function translate(text, toEnglish) {
  return toEnglish ? (english[text] || text) : text;
}

export function applyLanguage() {
  const toEnglish = document.documentElement.lang !== 'en';
  document.documentElement.lang = toEnglish ? 'en' : 'ja';
  document.querySelectorAll('[data-text]').forEach((element) => {
    element.dataset.ja ??= element.textContent;
    element.textContent = translate(element.dataset.ja, toEnglish);
  });
  document.querySelectorAll('[title], [data-tip]').forEach((element) => {
    element.dataset.jaTitle ??= element.title || element.dataset.tip;
    element.title = translate(element.dataset.jaTitle, toEnglish);
  });
  document.getElementById('LanguageButton').textContent = toEnglish ? '日本語' : 'English';
}
