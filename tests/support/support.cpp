// Anchor so the support library always has a translation unit.
namespace TestSupport {
int LinkAnchor = 0;
}
