// A library in the plug-in folder that exports nothing the host looks for.
extern "C" __attribute__((visibility("default"))) int EmptyPluginMarker()
{
    return 1;
}
