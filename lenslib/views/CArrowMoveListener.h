// What a view holding drag handles is told when the user has moved one.
#pragma once

class CUnidimensionalArrowNode;

/// A view whose scene holds drag handles. A handle finds its listeners
/// among the widgets that own the views of its scene, so it needs to know
/// no view class.
class CArrowMoveListener
{
public:
    /// Called by @p arrow after the user moved it.
    virtual void onArrowMoved(CUnidimensionalArrowNode *arrow) = 0;

protected:
    CArrowMoveListener() = default;
    ~CArrowMoveListener() = default;
    CArrowMoveListener(const CArrowMoveListener &) = default;
    CArrowMoveListener &operator=(const CArrowMoveListener &) = default;
};
