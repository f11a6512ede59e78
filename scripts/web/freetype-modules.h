/* The browser build's FreeType modules: the TrueType driver, the auto-hinter
   for unhinted glyphs and the two renderers SDL_ttf asks for. Every other
   driver (Type 1, CFF, bitmap fonts...) stays out of the wasm.
   Given to FreeType's build with -include: the first time it names itself as
   the module list, and FreeType's ftinit.c includes it again for the list. */
#ifndef FT_CONFIG_MODULES_H
#define FT_CONFIG_MODULES_H "freetype-modules.h"
#elif defined(FT_USE_MODULE)
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
#endif
