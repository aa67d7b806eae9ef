/*
 * Moves an item from live to parked, and binds a newly made item to its pool.
 */
#include "framework/pooling/pool_item.h"

namespace Tavix::Pooling {

void PoolItem::Dispose() {
    if (_isDisposed) return;
    // Set first, so a Dispose call made inside OnDisposed returns early.
    _isDisposed = true;
    _disposeCounter += 1.0f;
    OnDisposed();
    if (_disposeAction) _disposeAction(*this);
}

void PoolItem::Instantiate(DisposeAction disposeAction, float id) {
    _isDisposed = false;
    _disposeAction = disposeAction;
    _instanceID = id;
}

} // namespace Tavix::Pooling
