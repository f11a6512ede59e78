// The drawing buffer's pixels per CSS pixel: the page's render scale (the
// screen's own density, lowered while frames run over their budget), not the
// screen's density alone. SDL asks for it at start and at every resize.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    if (typeof Module.renderPixelRatio === 'function') return Module.renderPixelRatio();
    return (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
  },
});
