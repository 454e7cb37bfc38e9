	.file	"CollageTexture.cpp"
	.text
	.section	.text._ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB1168:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE1168:
	.size	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB2675:
	.cfi_startproc
	movq	(%rdi), %rax
	jmp	*8(%rax)
	.cfi_endproc
.LFE2675:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.text
	.align 2
	.p2align 4
	.globl	_ZN14CollageTexture14allocateCanvasEiiii
	.type	_ZN14CollageTexture14allocateCanvasEiiii, @function
_ZN14CollageTexture14allocateCanvasEiiii:
.LFB2642:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leal	-6407(%rcx), %eax
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	cmpl	$1, %eax
	ja	.L18
	cmpl	$6408, %ecx
	movl	%edx, %r12d
	movslq	%esi, %r14
	movl	%esi, %r13d
	sete	%al
	sete	%dl
	movl	%ecx, %ebp
	movl	%r8d, %r15d
	movzbl	%al, %eax
	movzbl	%dl, %edx
	addl	$3, %eax
	addq	$3, %rdx
	movl	%eax, 88(%rdi)
	movslq	%r12d, %rax
	imulq	%rax, %r14
	imulq	%rdx, %r14
	movq	%r14, %rdi
	call	_Znam@PLT
	movq	%rax, %rdi
	movq	72(%rbx), %rax
	movq	%rdi, 72(%rbx)
	testq	%rax, %rax
	je	.L9
	movq	%rax, %rdi
	call	_ZdaPv@PLT
	movq	72(%rbx), %rdi
.L9:
	movl	%r13d, 80(%rbx)
	movd	%r12d, %xmm2
	movd	%r13d, %xmm1
	xorl	%esi, %esi
	movl	%r12d, 84(%rbx)
	punpckldq	%xmm2, %xmm1
	movq	%r14, %rdx
	cvtdq2ps	%xmm1, %xmm1
	movlps	%xmm1, 8(%rsp)
	call	memset@PLT
	movl	%ebp, 92(%rbx)
	movl	%r13d, %edi
	call	_ZN2tk14nextPowerOfTwoEi@PLT
	pxor	%xmm0, %xmm0
	movl	%r12d, %edi
	cvtsi2ssl	%eax, %xmm0
	movss	%xmm0, 36(%rbx)
	call	_ZN2tk14nextPowerOfTwoEi@PLT
	pxor	%xmm0, %xmm0
	movl	%ebp, 16(%rbx)
	movq	%rbx, %rdi
	cvtsi2ssl	%eax, %xmm0
	movq	.LC0(%rip), %rax
	movl	$3553, 12(%rbx)
	movl	$5121, 24(%rbx)
	movq	%rax, 28(%rbx)
	movss	%xmm0, 40(%rbx)
	call	_ZN2tk7Texture5clearEv@PLT
	leaq	8(%rbx), %rsi
	movl	$1, %edi
	call	glGenTextures@PLT
	movl	$3553, %edi
	call	glEnable@PLT
	movl	8(%rbx), %esi
	movl	$3553, %edi
	call	glBindTexture@PLT
	pxor	%xmm0, %xmm0
	movl	$10240, %esi
	movl	$3553, %edi
	cvtsi2ssl	%r15d, %xmm0
	movss	%xmm0, 4(%rsp)
	call	glTexParameterf@PLT
	movss	4(%rsp), %xmm0
	movl	$10241, %esi
	movl	$3553, %edi
	call	glTexParameterf@PLT
	cvttss2sil	36(%rbx), %ecx
	subq	$8, %rsp
	.cfi_def_cfa_offset 88
	movl	%ebp, %edx
	cvttss2sil	40(%rbx), %r8d
	pushq	$0
	.cfi_def_cfa_offset 96
	xorl	%r9d, %r9d
	xorl	%esi, %esi
	pushq	$5121
	.cfi_def_cfa_offset 104
	movl	$3553, %edi
	pushq	%rbp
	.cfi_def_cfa_offset 112
	call	glTexImage2D@PLT
	addq	$32, %rsp
	.cfi_def_cfa_offset 80
	movl	$8704, %esi
	movss	.LC1(%rip), %xmm0
	movl	$8960, %edi
	call	glTexEnvf@PLT
	movl	$3553, %edi
	call	glDisable@PLT
	movq	8(%rsp), %xmm1
	movzwl	.LC2(%rip), %eax
	movlps	%xmm1, 44(%rbx)
	movw	%ax, 52(%rbx)
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L18:
	.cfi_restore_state
	movq	72(%rdi), %rdi
	movq	$0, 72(%rbx)
	testq	%rdi, %rdi
	je	.L6
	call	_ZdaPv@PLT
.L6:
	pxor	%xmm0, %xmm0
	movups	%xmm0, 80(%rbx)
	addq	$24, %rsp
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2642:
	.size	_ZN14CollageTexture14allocateCanvasEiiii, .-_ZN14CollageTexture14allocateCanvasEiiii
	.align 2
	.p2align 4
	.globl	_ZNK14CollageTexture8pasteOneEPhPKhb
	.type	_ZNK14CollageTexture8pasteOneEPhPKhb, @function
_ZNK14CollageTexture8pasteOneEPhPKhb:
.LFB2666:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %rax
	movq	%rsi, %rdi
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdx, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	cmpl	$3, 88(%rax)
	je	.L31
	movzbl	3(%rsi), %esi
	movl	%ecx, %ebp
	testb	%sil, %sil
	je	.L32
	testb	%cl, %cl
	je	.L27
	movzbl	3(%rdx), %eax
	pxor	%xmm3, %xmm3
	pxor	%xmm4, %xmm4
	movss	.LC7(%rip), %xmm5
	movsd	.LC5(%rip), %xmm2
	cvtsi2ssl	%eax, %xmm3
	divss	%xmm5, %xmm3
	cvtss2sd	%xmm3, %xmm4
	subsd	%xmm4, %xmm2
.L24:
	xorl	%eax, %eax
.L25:
	movzbl	(%rdi,%rax), %edx
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	cvtsi2sdl	%edx, %xmm0
	movzbl	(%rbx,%rax), %edx
	cvtsi2ssl	%edx, %xmm1
	mulsd	%xmm2, %xmm0
	mulss	%xmm3, %xmm1
	cvtss2sd	%xmm1, %xmm1
	addsd	%xmm1, %xmm0
	cvttsd2sil	%xmm0, %edx
	movb	%dl, (%rdi,%rax)
	addq	$1, %rax
	cmpq	$3, %rax
	jne	.L25
	pxor	%xmm0, %xmm0
	cvtsi2ssl	%esi, %xmm0
	divss	%xmm5, %xmm0
	cvtss2sd	%xmm0, %xmm0
	mulsd	%xmm2, %xmm0
	addsd	%xmm4, %xmm0
	mulsd	.LC8(%rip), %xmm0
	cvttsd2sil	%xmm0, %eax
.L30:
	movb	%al, 3(%rdi)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L27:
	.cfi_restore_state
	movsd	.LC5(%rip), %xmm4
	movss	.LC6(%rip), %xmm3
	pxor	%xmm2, %xmm2
	movss	.LC7(%rip), %xmm5
	jmp	.L24
	.p2align 4,,10
	.p2align 3
.L32:
	movl	$3, %edx
	movq	%rbx, %rsi
	call	memmove@PLT
	movq	%rax, %rdi
	movl	$-1, %eax
	testb	%bpl, %bpl
	je	.L30
	movzbl	3(%rbx), %eax
	jmp	.L30
	.p2align 4,,10
	.p2align 3
.L31:
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	movq	%rbx, %rsi
	movl	$3, %edx
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	jmp	memmove@PLT
	.cfi_endproc
.LFE2666:
	.size	_ZNK14CollageTexture8pasteOneEPhPKhb, .-_ZNK14CollageTexture8pasteOneEPhPKhb
	.align 2
	.p2align 4
	.globl	_ZN14CollageTexture11pastePixelsEiiiiPKhi
	.type	_ZN14CollageTexture11pastePixelsEiiiiPKhi, @function
_ZN14CollageTexture11pastePixelsEiiiiPKhi:
.LFB2667:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rdi, %r14
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$88, %rsp
	.cfi_def_cfa_offset 144
	cmpq	$0, 72(%rdi)
	je	.L33
	testq	%r9, %r9
	movl	%edx, %r10d
	movl	%ecx, %edx
	movl	%esi, %eax
	sete	%cl
	testl	%edx, %edx
	movq	%r9, %rdi
	setle	%sil
	orb	%sil, %cl
	jne	.L33
	testl	%r8d, %r8d
	jle	.L33
	movslq	%edx, %rbx
	movl	%edx, 48(%rsp)
	movq	%r14, %r15
	cmpl	$6408, 144(%rsp)
	sete	%r12b
	sete	63(%rsp)
	xorl	%ecx, %ecx
	xorl	%r11d, %r11d
	movzbl	%r12b, %r12d
	xorl	%r9d, %r9d
	movq	%rbx, 24(%rsp)
	addl	$3, %r12d
	testl	%eax, %eax
	movq	%rdi, 72(%rsp)
	cmovns	%eax, %ecx
	movslq	%r12d, %rbx
	movq	%rbx, 16(%rsp)
	movl	%ecx, %r12d
	movl	%ecx, %r13d
	subl	%eax, %r12d
	movslq	%r12d, %rax
	movq	%rax, 64(%rsp)
	.p2align 4,,10
	.p2align 3
.L38:
	leal	(%r10,%r9), %eax
	cmpl	%eax, 84(%r15)
	jle	.L33
	testl	%eax, %eax
	js	.L39
	movl	80(%r15), %eax
	cmpl	%eax, %r13d
	jge	.L39
	cmpl	%r12d, 48(%rsp)
	jle	.L39
	movslq	%r10d, %rbx
	movzbl	63(%rsp), %ebp
	movslq	%r13d, %r14
	movq	%r9, 32(%rsp)
	leaq	(%rbx,%r9), %rdi
	movq	64(%rsp), %rbx
	movq	%r11, 40(%rsp)
	movl	%ebp, 12(%rsp)
	movq	%r15, %rbp
	movl	%r12d, %r15d
	movq	%r14, %r12
	leaq	(%rbx,%r11), %rdx
	movq	16(%rsp), %rbx
	movl	%r10d, 52(%rsp)
	movl	%r8d, 56(%rsp)
	imulq	%rbx, %rdx
	movq	72(%rsp), %rbx
	addq	%rdx, %rbx
	movq	%rbx, %r14
	movq	%rdi, %rbx
	jmp	.L40
	.p2align 4,,10
	.p2align 3
.L46:
	movq	16(%rsp), %rdi
	movl	%r15d, %ecx
	addq	$1, %r12
	subl	%r13d, %ecx
	addq	%rdi, %r14
	addl	%r12d, %ecx
	cmpl	%ecx, 48(%rsp)
	jle	.L44
.L40:
	movslq	%eax, %rsi
	movslq	88(%rbp), %rax
	movl	12(%rsp), %ecx
	movq	%r14, %rdx
	imulq	%rbx, %rsi
	movq	%rbp, %rdi
	addq	%r12, %rsi
	imulq	%rax, %rsi
	addq	72(%rbp), %rsi
	call	_ZNK14CollageTexture8pasteOneEPhPKhb
	movl	80(%rbp), %eax
	leal	1(%r12), %ecx
	cmpl	%ecx, %eax
	jg	.L46
.L44:
	movq	32(%rsp), %r9
	movq	40(%rsp), %r11
	movl	%r15d, %r12d
	movq	%rbp, %r15
	movl	52(%rsp), %r10d
	movl	56(%rsp), %r8d
.L39:
	movq	24(%rsp), %rax
	addq	$1, %r9
	addq	%rax, %r11
	cmpl	%r9d, %r8d
	jg	.L38
.L33:
	addq	$88, %rsp
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2667:
	.size	_ZN14CollageTexture11pastePixelsEiiiiPKhi, .-_ZN14CollageTexture11pastePixelsEiiiiPKhi
	.align 2
	.p2align 4
	.globl	_ZN14CollageTexture12uploadCanvasEv
	.type	_ZN14CollageTexture12uploadCanvasEv, @function
_ZN14CollageTexture12uploadCanvasEv:
.LFB2669:
	.cfi_startproc
	movq	72(%rdi), %rsi
	testq	%rsi, %rsi
	je	.L47
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movl	80(%rdi), %edx
	movq	%rdi, %rbx
	movl	84(%rdi), %ecx
	movl	92(%rdi), %r8d
	call	_ZN2tk7Texture8loadDataEPKhiii@PLT
	movslq	84(%rbx), %rax
	movslq	80(%rbx), %rdx
	xorl	%esi, %esi
	movq	72(%rbx), %rdi
	imulq	%rax, %rdx
	movslq	88(%rbx), %rax
	popq	%rbx
	.cfi_restore 3
	.cfi_def_cfa_offset 8
	imulq	%rax, %rdx
	jmp	memset@PLT
	.p2align 4,,10
	.p2align 3
.L47:
	ret
	.cfi_endproc
.LFE2669:
	.size	_ZN14CollageTexture12uploadCanvasEv, .-_ZN14CollageTexture12uploadCanvasEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB2676:
	.cfi_startproc
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rdx
	movq	16(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L59
.L53:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L54
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L55:
	cmpl	$1, %eax
	je	.L60
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L60:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L57
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L54:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L55
	.p2align 4,,10
	.p2align 3
.L59:
	movq	%rdi, 8(%rsp)
	call	*%rax
	movq	8(%rsp), %rdi
	jmp	.L53
	.p2align 4,,10
	.p2align 3
.L57:
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE2676:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZN2tk5ImageD2Ev,"axG",@progbits,_ZN2tk5ImageD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN2tk5ImageD2Ev
	.type	_ZN2tk5ImageD2Ev, @function
_ZN2tk5ImageD2Ev:
.LFB2664:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 32
	movq	48(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L63
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L72
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L67
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L68:
	cmpl	$1, %eax
	je	.L73
.L63:
	movq	(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L61
	movq	16(%rbx), %rsi
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	subq	%rdi, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L61:
	.cfi_restore_state
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L72:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L74
.L65:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L66
	call	*8(%rax)
	jmp	.L63
	.p2align 4,,10
	.p2align 3
.L67:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L68
	.p2align 4,,10
	.p2align 3
.L73:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L63
	.p2align 4,,10
	.p2align 3
.L66:
	call	*%rdx
	jmp	.L63
	.p2align 4,,10
	.p2align 3
.L74:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L65
	.cfi_endproc
.LFE2664:
	.size	_ZN2tk5ImageD2Ev, .-_ZN2tk5ImageD2Ev
	.weak	_ZN2tk5ImageD1Ev
	.set	_ZN2tk5ImageD1Ev,_ZN2tk5ImageD2Ev
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB9:
	.text
.LHOTB9:
	.align 2
	.p2align 4
	.globl	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi
	.type	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi, @function
_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi:
.LFB2643:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA2643
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pxor	%xmm0, %xmm0
	movq	%rcx, %r14
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movl	%edx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	movl	%esi, %r12d
	xorl	%esi, %esi
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	subq	$80, %rsp
	.cfi_def_cfa_offset 128
	leaq	16(%rsp), %rbx
	movl	$0, 48(%rsp)
	movq	%rbx, %rdi
	movb	$1, 52(%rsp)
	movq	$0, 32(%rsp)
	movq	$0, 40(%rsp)
	movb	$0, 72(%rsp)
	movaps	%xmm0, 16(%rsp)
	movups	%xmm0, 56(%rsp)
.LEHB0:
	call	_ZN2tk5Image13setUseTextureEb@PLT
	movq	%r14, %rsi
	movq	%rbx, %rdi
	call	_ZN2tk5Image9loadImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	xorl	%r14d, %r14d
	cmpl	$32, 48(%rsp)
	movq	%rbx, %rdi
	sete	%r14b
	addl	$6407, %r14d
	call	_ZN2tk5Image9getPixelsEv@PLT
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	subq	$8, %rsp
	.cfi_def_cfa_offset 136
	movq	%rax, %r9
	cvtsi2ssl	52(%rsp), %xmm0
	movl	%r13d, %edx
	movq	%rbp, %rdi
	movl	%r12d, %esi
	cvtsi2ssl	48(%rsp), %xmm1
	pushq	%r14
	.cfi_def_cfa_offset 144
	cvttss2sil	%xmm0, %r8d
	cvttss2sil	%xmm1, %ecx
	call	_ZN14CollageTexture11pastePixelsEiiiiPKhi
	popq	%rax
	.cfi_def_cfa_offset 136
	movq	%rbx, %rdi
	popq	%rdx
	.cfi_def_cfa_offset 128
	call	_ZN2tk5Image5clearEv@PLT
.LEHE0:
	movq	64(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L78
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L93
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L82
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L83:
	cmpl	$1, %eax
	je	.L94
.L78:
	movq	16(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L75
	movq	32(%rsp), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L75:
	addq	$80, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L93:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L95
.L80:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L81
	call	*8(%rax)
	jmp	.L78
	.p2align 4,,10
	.p2align 3
.L82:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L83
	.p2align 4,,10
	.p2align 3
.L94:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L78
	.p2align 4,,10
	.p2align 3
.L81:
	call	*%rdx
	jmp	.L78
	.p2align 4,,10
	.p2align 3
.L95:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L80
.L88:
	movq	%rax, %rbp
	jmp	.L86
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA2643:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE2643-.LLSDACSB2643
.LLSDACSB2643:
	.uleb128 .LEHB0-.LFB2643
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L88-.LFB2643
	.uleb128 0
.LLSDACSE2643:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC2643
	.type	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi.cold, @function
_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi.cold:
.LFSB2643:
.L86:
	.cfi_def_cfa_offset 128
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%rbx, %rdi
	call	_ZN2tk5ImageD1Ev
	movq	%rbp, %rdi
.LEHB1:
	call	_Unwind_Resume@PLT
.LEHE1:
	.cfi_endproc
.LFE2643:
	.section	.gcc_except_table
.LLSDAC2643:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC2643-.LLSDACSBC2643
.LLSDACSBC2643:
	.uleb128 .LEHB1-.LCOLDB9
	.uleb128 .LEHE1-.LEHB1
	.uleb128 0
	.uleb128 0
.LLSDACSEC2643:
	.section	.text.unlikely
	.text
	.size	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi, .-_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi
	.section	.text.unlikely
	.size	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi.cold, .-_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi.cold
.LCOLDE9:
	.text
.LHOTE9:
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC0:
	.long	1065353216
	.long	1065353216
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC1:
	.long	1174667264
	.section	.rodata.cst2,"aM",@progbits,2
	.align 2
.LC2:
	.byte	0
	.byte	1
	.section	.rodata.cst8
	.align 8
.LC5:
	.long	0
	.long	1072693248
	.set	.LC6,.LC0
	.section	.rodata.cst4
	.align 4
.LC7:
	.long	1132396544
	.section	.rodata.cst8
	.align 8
.LC8:
	.long	0
	.long	1081073664
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
