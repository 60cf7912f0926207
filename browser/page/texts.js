// The page's texts in every language of the build, and the language the page shows. The page's
// sources write each text in German, marked as the program's are: TrIn('page', …) for the page's
// own, Tr(…) for a text of the program that the page reads. scripts/update-pot extracts them into
// the translation template, and the build puts the translations of these texts alone here.
'use strict';

const Texts = {
  // The languages' codes, German first, and each text as its context, its German and its text in
  // each language after German; browser/page_texts.mjs fills them in at the build.
  table: {languages: ['de'], texts: []},
  language: 0,  // the page's, by its number in table.languages
  byKey: null,

  text(context, german, language) {
    if (language === 0) return german;
    this.byKey ??= new Map(this.table.texts.map(([c, g, ...others]) => [`${c}\u0004${g}`, others]));
    return this.byKey.get(`${context}\u0004${german}`)?.[language - 1] ?? german;
  },

  // `text` with each %s in it replaced by the next of `values`.
  filled(text, ...values) {
    return text.replace(/%s/g, () => values.shift());
  },
};

// The text in the page's language, or in `language`. failure.js, which comes first, has it as the
// German alone.
var TrIn = (context, german, language = Texts.language) => Texts.text(context, german, language);
const Tr = (german, language = Texts.language) => TrIn('', german, language);
