// The browser program's own imports: the history kept by the page
// (browser/page/history_storage.js), the page address's parameters and a notice on the page.
mergeInto(LibraryManager.library, {
  // The text is the program's to free; 0 where the address has no such parameter.
  knobel_page_parameter: function (name) {
    const value = kParams.get(UTF8ToString(name));
    return value === null ? 0 : Knobel.newString(value);
  },
  knobel_page_notice: function (text) {
    Knobel.notice(UTF8ToString(text));
  },
  // The text is the program's to free.
  knobel_page_stored: function (name) {
    return Knobel.newString(Knobel.history.stored(UTF8ToString(name)));
  },
  knobel_page_store: function (name, text) {
    Knobel.history.store(UTF8ToString(name), UTF8ToString(text));
  },
});
